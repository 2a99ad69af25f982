/*
 * Checks the event queue that the trainers run on. Events are queued for a tick, and each advance
 * moves one tick forward and returns what is due in a frame, which may be empty. Engines are plain
 * values that can be copied and compared.
 */
#include "sim/TickEngine.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Engine = TickEngine<std::string>;
using Frame = TickFrame<std::string>;

TEST(TickEngine, DeliversByTickThenSchedulingOrder) {
    Engine engine;
    engine.scheduleAt("A", 5);
    engine.scheduleAt("B", 4);
    engine.scheduleAt("C", 5);
    const std::vector<Frame> expected = {{1, {}}, {2, {}}, {3, {}}, {4, {"B"}}, {5, {"A", "C"}}, {6, {}}};
    for (const Frame& frame : expected) {
        EXPECT_EQ(engine.advance(), frame);
    }
    EXPECT_TRUE(engine.pendingEvents().empty());
}

TEST(TickEngine, NothingIsDueOnThePastOrPresent) {
    Engine engine(-5);
    // A negative starting tick is raised to 0.
    EXPECT_EQ(engine.currentTick(), 0);
    engine.advance();
    engine.advance();
    engine.scheduleAt("now", 2);
    engine.scheduleAt("past", -1);
    engine.scheduleAfter("zero", 0);
    engine.scheduleAfter("negative", -3);
    engine.scheduleAfter("three", 3);
    using Entry = ScheduledTickEvent<std::string>;
    // The engine stands at tick 2, so anything due at 2 or earlier moves to 3 and keeps its
    // scheduling order; "three" lands at 2 + 3 = 5.
    const std::vector<Entry> expected = {{3, "now"}, {3, "past"}, {3, "zero"}, {3, "negative"}, {5, "three"}};
    EXPECT_EQ(engine.pendingEvents(), expected);
    EXPECT_EQ(engine.advance(), (Frame{3, {"now", "past", "zero", "negative"}}));
    for (const Entry& entry : engine.pendingEvents()) {
        EXPECT_GT(entry.tick, engine.currentTick());
    }
}

TEST(TickEngine, CopiesEvolveIndependently) {
    Engine engine;
    engine.scheduleAfter("x", 1);
    Engine copy = engine;
    EXPECT_EQ(engine.advance().events.size(), 1U);
    // One engine is at tick 1 with nothing queued, the other still at 0 with its event.
    EXPECT_NE(engine, copy);
    EXPECT_EQ(copy.pendingEvents().size(), 1U);
}

}  // namespace
}  // namespace orvane
