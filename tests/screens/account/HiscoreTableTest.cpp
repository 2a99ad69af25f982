#include "screens/account/HiscoreTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "ui/PlainLabel.h"

namespace orvane {
namespace {

PlainLabel* cell(const char* text, int minimumWidth = 0) {
    auto* label = new PlainLabel(QString::fromUtf8(text), TextStyle::body, ColorToken::textPrimary);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(minimumWidth);
    return label;
}

QImage shown(QWidget& widget) {
    QApplication::processEvents();
    widget.resize(widget.sizeHint());
    QApplication::processEvents();
    return widget.grab().toImage();
}

// Compact and back, a table is laid out and painted as it was made: each
// rank back at the row's end with its own width and alignment.
TEST(HiscoreTableTest, ComesBackFromCompactAsItWasMade) {
    HiscoreTable table;
    table.setAttribute(Qt::WA_DontShowOnScreen);
    PlainLabel* level = cell("2277");
    PlainLabel* xp = cell("4,600,000,000 XP", 104);
    PlainLabel* rank = cell("#1,999,999", 72);
    table.addRow(cell("Overall"), {level, xp}, rank);
    table.addRow(cell("Runecraft"), {cell("99"), cell("200,000,000 XP", 104)}, cell("\u2014", 72));
    table.show();
    const QImage wide = shown(table);
    const int wideWidth = table.sizeHint().width();
    EXPECT_EQ(rank->geometry().right(), table.width() - 1);

    table.setCompact(true);
    const QImage compact = shown(table);
    EXPECT_LT(table.sizeHint().width(), wideWidth);
    EXPECT_GT(table.sizeHint().height(), wide.height() / wide.devicePixelRatio());
    EXPECT_NE(compact, wide);
    // The figures end where the rules do, with no gap at the right.
    EXPECT_EQ(level->geometry().right(), table.width() - 1);
    EXPECT_EQ(xp->geometry().right(), table.width() - 1);

    table.setCompact(false);
    EXPECT_EQ(shown(table), wide);
}

}  // namespace
}  // namespace orvane
