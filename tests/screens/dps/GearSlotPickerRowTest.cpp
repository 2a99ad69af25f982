#include "screens/dps/GearSlotPickerRow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace orvane {
namespace {

std::string tipAt(GearSlotPickerRow& row, QPoint at) {
    // A shown tip fades out on a timer of its own.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent help(QEvent::ToolTip, at, row.mapToGlobal(at));
    QApplication::sendEvent(&row, &help);
    if (!QToolTip::isVisible()) {
        return {};
    }
    // What the player reads: the tip as its label lays it out.
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText().simplified().toStdString();
}

// The painted row keeps what its child widgets used to tell on hover: why
// the icon is missing, and a name too long for the row in full.
TEST(GearSlotPickerRow, TipsNameTheMissingIconAndACutName) {
    GearSlotPickerRow::Content content;
    content.name = QStringLiteral("Dragon hunter crossbow (t) of the very long and ornamented kind");
    content.statDelta = QStringLiteral("+95 range");
    content.isEquipped = true;
    content.placeholderGlyph = QStringLiteral("hammer.fill");
    content.placeholderLabel = QStringLiteral("Weapon icon unavailable for Dragon hunter crossbow");
    GearSlotPickerRow row(content);
    row.resize(300, row.heightForWidth(300));
    row.show();

    EXPECT_EQ(tipAt(row, {17, 20}), content.placeholderLabel.toStdString());
    EXPECT_EQ(tipAt(row, {60, 12}), content.name.toStdString());
    EXPECT_EQ(tipAt(row, {60, row.height() - 6}), "");

    row.resize(2000, row.heightForWidth(2000));
    EXPECT_EQ(tipAt(row, {60, 12}), "");
}

// Item names come from the content pack and the wiki: a tip shows markup as typed.
TEST(GearSlotPickerRow, TipsShowMarkupInANameAsTyped) {
    GearSlotPickerRow::Content content;
    content.name =
        QStringLiteral("<b>x</b><a href=\"https://example.com\">y</a> and a name long enough to be cut short");
    content.placeholderGlyph = QStringLiteral("hammer.fill");
    content.placeholderLabel = QStringLiteral("<i>Weapon</i> icon unavailable");
    GearSlotPickerRow row(content);
    row.resize(200, row.heightForWidth(200));
    row.show();
    for (const auto& [at, plain] :
         {std::pair{QPoint(60, 12), content.name}, std::pair{QPoint(17, 20), content.placeholderLabel}}) {
        SCOPED_TRACE(plain.toStdString());
        EXPECT_EQ(tipAt(row, at), plain.toStdString());
    }
}

}  // namespace
}  // namespace orvane
