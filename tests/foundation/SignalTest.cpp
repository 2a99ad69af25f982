/*
 * Covers observer notification and the lifetime of connections. A connection owns its slot's
 * registration: resetting or destroying it stops delivery, even in the middle of an emission or
 * after the signal itself has gone.
 */
#include "foundation/Published.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvane {
namespace {

TEST(Published, NotifiesEveryAssignmentUntilDisconnected) {
    Published<int> count(1);
    std::vector<int> seen;
    auto connection = count.observe([&](const int& value) { seen.push_back(value); });
    count.set(2);
    // Setting an equal value still notifies, so seen holds 2 twice. The initial 1 is absent
    // because observing does not replay the current value.
    count.set(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    EXPECT_EQ(count.get(), 2);
    connection.reset();
    count.set(3);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Signal, SlotsMayDisconnectDuringEmission) {
    Signal<> signal;
    int first = 0;
    int second = 0;
    // Declared before the first slot because that slot captures it by reference, and filled
    // afterwards so that the first slot runs first.
    std::optional<SignalConnection> secondConnection;
    auto firstConnection = signal.connect([&] {
        ++first;
        secondConnection.reset();  // drops the second slot before it runs
    });
    secondConnection.emplace(signal.connect([&] { ++second; }));
    signal.emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(signal.slotCount(), 1u);
}

TEST(Signal, ConnectionOutlivingTheSignalIsHarmless) {
    SignalConnection connection;
    {
        Signal<int> signal;
        connection = signal.connect([](const int&) {});
    }
    connection.reset();
}

}  // namespace
}  // namespace orvane
