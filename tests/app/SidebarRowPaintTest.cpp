/*
 * Clicks one sidebar row and counts the paint events that reach it and the row that loses the
 * selection. The counting filter goes on both rows after the window has been exposed and has
 * settled, so start-up paints stay out of the totals. A navigation request reaches two slots: one
 * feeds it back as the selection, the other records the destination for the test to read.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEvent>
#include <QTest>

#include <map>
#include <optional>

#include "app/SidebarPanel.h"
#include "ui/OrvaneSidebarRow.h"

namespace orvane {
namespace {

class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
        }
        // False passes the event on, so the rows still paint as they would without the filter.
        return false;
    }
};

// A click repaints the row it selects and the one it leaves once each: the
// press and the release paint nothing of their own.
TEST(SidebarRowPaint, AClickPaintsEachChangedRowOnce) {
    SidebarPanel sidebar;
    QObject::connect(&sidebar, &SidebarPanel::navigateRequested, &sidebar,
                     [&sidebar](RootDestination destination) { sidebar.setSelection(destination); });
    std::optional<RootDestination> asked;
    QObject::connect(&sidebar, &SidebarPanel::navigateRequested, &sidebar,
                     [&asked](RootDestination destination) { asked = destination; });
    sidebar.setSelection(RootDestination::today);
    sidebar.resize(sidebar.width(), 700);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    QTest::qWait(50);

    auto* button = sidebar.findChild<QAbstractButton*>(QStringLiteral("nav-sessions"));
    auto* sessions = sidebar.findChild<OrvaneSidebarRow*>(QStringLiteral("nav-sessions"));
    auto* today = sidebar.findChild<OrvaneSidebarRow*>(QStringLiteral("nav-today"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(sessions, nullptr);
    ASSERT_NE(today, nullptr);
    PaintCounter counter;
    sessions->installEventFilter(&counter);
    today->installEventFilter(&counter);

    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints[sessions] > 0; }, 2'000));
    // The wait above ends at the first paint; these 50 ms let a surplus one arrive, without which
    // a count of 1 would prove little.
    QTest::qWait(50);

    EXPECT_EQ(asked, RootDestination::sessions);
    EXPECT_TRUE(sessions->isSelected());
    EXPECT_EQ(counter.paints[sessions], 1);
    EXPECT_EQ(counter.paints[today], 1);

    // A press that ends off the row's plate is no click.
    asked.reset();
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(asked.has_value());
}

}  // namespace
}  // namespace orvane
