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

}  // namespace
}  // namespace orvane
