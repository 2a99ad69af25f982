#include "app/TopBar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The popover opens centred under the bell, which sits near the window's
// right side; it stays inside the window rather than spilling past it.
TEST(TopBarNotifications, ThePopoverStaysInsideTheWindow) {
    for (const int width : {1280, 900}) {
        SCOPED_TRACE(width);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new TopBar(&window);
        column->addWidget(bar);
        column->addStretch(1);
        window.resize(width, 400);
        window.move(40, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* bell = bar->findChild<QAbstractButton*>(QStringLiteral("notifications-open"));
        ASSERT_NE(bell, nullptr);
        bell->click();
        auto* popover = bar->findChild<QFrame*>(QStringLiteral("notifications-popover"));
        ASSERT_NE(popover, nullptr);
        ASSERT_TRUE(popover->isVisible());
        const QRect frame(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_TRUE(frame.contains(popover->geometry()))
            << popover->geometry().x() << "+" << popover->geometry().width();
        // Still under the bell.
        const int bellCentre = bell->mapToGlobal(bell->rect().center()).x();
        EXPECT_LE(popover->geometry().left(), bellCentre);
        EXPECT_GE(popover->geometry().right(), bellCentre);
        popover->hide();
    }
}

}  // namespace
}  // namespace orvane
