/*
 * Sends tool tip events by hand, with a PlainToolTipFilter installed on the application, and
 * checks what QToolTip then shows. The events go through QApplication::sendEvent, so the filter
 * sees them before the label or the view's viewport does. The tests cover a widget's own tip, the
 * wrapping of short and long tips, and the tip of an item in a view.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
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
    // The label's global position, which the event carries, is only settled once the window is on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    PlainToolTipFilter filter;
    qApp->installEventFilter(&filter);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(label, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // The conversion escapes the markup, so < becomes &lt; and the tags appear as characters
    // instead of making the word bold.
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
            // QTipLabel is private to Qt, so the tip's window is found by class name and used as
            // the QLabel it derives from.
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tip = qobject_cast<QLabel*>(top);
            }
        }
        ASSERT_NE(tip, nullptr);
        // Whole division drops the tip's margins as long as they are less than a line: at a
        // spacing of 16, a height of 21 counts as 1 line and 37 as 2.
        const int lines = tip->height() / QFontMetrics(tip->font()).lineSpacing();
        EXPECT_EQ(lines == 1, c.oneLine) << "height " << tip->height();
    }
    QToolTip::hideText();
}

// An item view shows its items' tips itself, past a widget's own tip: the
// filter shows those as typed too (pinned note titles are the player's text).
TEST(PlainToolTipFilterTest, AnItemViewsItemTipIsShownAsTyped) {
    const QString markup = QStringLiteral("<b>x</b><a href=\"https://example.com\">y</a>");
    QStandardItemModel items;
    auto* item = new QStandardItem(QStringLiteral("Note"));
    item->setToolTip(markup);
    items.appendRow(item);
    // The view does not own its model, so the model is declared first and outlives it.
    QListView view;
    view.setModel(&items);
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    PlainToolTipFilter filter;
    qApp->installEventFilter(&filter);
    QToolTip::hideText();
    // visualRect answers in viewport coordinates, so the event is mapped from the viewport and
    // sent there, where the view looks up the item under the point.
    const QPoint at = view.visualRect(items.index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText(markup, Qt::WhiteSpaceNormal));
}

}  // namespace
}  // namespace orvane
