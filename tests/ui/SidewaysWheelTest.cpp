#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/SidewaysWheel.h"

namespace orvane {
namespace {

// A sideways strip 1,000 px long shown 200 px at a time, its bar hidden, as
// on Today in a narrow window.
struct Strip {
    Strip() {
        area.resize(200, 40);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* row = new QWidget;
        row->setFixedSize(1000, 40);
        area.setWidget(row);
        SidewaysWheel::install(area);
        area.show();
        QApplication::processEvents();
    }

    // One wheel event over the strip, as a mouse (angle only) or a touch pad
    // (with pixels) sends it; whether the strip accepted it, which keeps the
    // application from handing it on to the page that holds the strip too.
    bool turn(QPoint angle, QPoint pixels = {}) {
        const QPointF at(50, 20);
        QWheelEvent wheel(at, area.viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheel.ignore();
        QApplication::sendEvent(area.viewport(), &wheel);
        return wheel.isAccepted();
    }
    int along() const { return area.horizontalScrollBar()->value(); }
    int end() const { return area.horizontalScrollBar()->maximum(); }

    QScrollArea area;
};

// Past its ends the strip stays where it is and leaves the turn alone: the
// application then scrolls the page under the pointer (seen under X11; a turn
// sent by a test is never handed on).
TEST(SidewaysWheel, AnUpAndDownWheelMovesTheStripAndStopsAtItsEnds) {
    Strip strip;
    ASSERT_GT(strip.end(), 0);

    EXPECT_FALSE(strip.turn({0, 120}));
    EXPECT_EQ(strip.along(), 0);
    EXPECT_TRUE(strip.turn({0, -120}));
    const int notch = strip.along();
    EXPECT_GT(notch, 0);
    EXPECT_TRUE(strip.turn({0, -120 * 100}));
    EXPECT_EQ(strip.along(), strip.end());
    strip.turn({0, -120});
    EXPECT_EQ(strip.along(), strip.end());
    EXPECT_TRUE(strip.turn({0, 120}));
    EXPECT_EQ(strip.along(), strip.end() - notch);

    // A touch pad's pixels move it by as much; a sideways swipe is the strip's own.
    strip.area.horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(strip.turn({0, -40}, {0, -30}));
    EXPECT_EQ(strip.along(), 30);
    strip.turn({-120, 0});
    EXPECT_GT(strip.along(), 30);
}

}  // namespace
}  // namespace orvane
