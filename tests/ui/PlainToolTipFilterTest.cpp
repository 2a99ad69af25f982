#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "ui/PlainToolTipFilter.h"

namespace orvane {
namespace {

TEST(PlainToolTipFilterTest, MarkupInAToolTipIsShownAsTyped) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Item"), &window);
    label->setToolTip(QStringLiteral("<b>Dragon</b> & co"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    PlainToolTipFilter filter;
    qApp->installEventFilter(&filter);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(label, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText(QStringLiteral("<b>Dragon</b> & co"), Qt::WhiteSpaceNormal));
    // The widget keeps the text it was given.
    EXPECT_EQ(label->toolTip(), QStringLiteral("<b>Dragon</b> & co"));
}

// Qt wraps rich-text tips at about twenty characters: a short tip must stay
// on one line, a long one still wraps.
TEST(PlainToolTipFilterTest, ShortTipsStayOnOneLineAndLongOnesWrap) {
    const struct {
        QString text;
        bool oneLine;
    } cases[] = {
        {QStringLiteral("Command palette (Ctrl+K)"), true},
        {QStringLiteral("Toggle mini panel (Ctrl+Alt+E)"), true},
        {QStringLiteral("word ").repeated(60).trimmed(), false},
    };
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Item"), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PlainToolTipFilter filter;
    qApp->installEventFilter(&filter);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QToolTip::hideText();
        label->setToolTip(c.text);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(label, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QLabel* tip = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tip = qobject_cast<QLabel*>(top);
            }
        }
        ASSERT_NE(tip, nullptr);
        const int lines = tip->height() / QFontMetrics(tip->font()).lineSpacing();
        EXPECT_EQ(lines == 1, c.oneLine) << "height " << tip->height();
    }
    QToolTip::hideText();
}

}  // namespace
}  // namespace orvane
