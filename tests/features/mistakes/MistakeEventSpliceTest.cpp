/*
 * Compares an in-place update of a sorted event list with a plain reference that removes the given
 * attempts, adds the fresh events and sorts everything again. Each case starts from a list in
 * chronological order and hands over fresh events, often unsorted. The two results must be equal
 * element by element, so misplaced, lost or leftover events all fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/mistakes/MistakeEventSplice.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// An event of `attempt` `minute` minutes in, its id byte telling ties apart.
MistakeEvent spliceEvent(const std::string& attempt, int minute, unsigned char idByte = 0) {
    auto event = wf::event("late-switch", attempt);
    event.at = wf::kBase + std::chrono::minutes(minute);
    // The remaining bytes are zero. The minute is part of the id, so events of one attempt at
    // different minutes differ without setting the id byte; it must stay below 256 to fit.
    Uuid::Bytes bytes{};
    bytes[0] = idByte;
    bytes[1] = static_cast<unsigned char>(minute);
    event.id = Uuid(bytes);
    event.evidenceJSON = attempt + "@" + std::to_string(minute);
    return event;
}

// The list a full read of the store would give.
std::vector<MistakeEvent> reread(std::vector<MistakeEvent> events, const std::vector<std::string>& attemptIDs,
                                 const std::vector<MistakeEvent>& fresh) {
    // The attempt id is dereferenced unchecked, so every event passed in must have one.
    std::erase_if(events, [&](const MistakeEvent& event) {
        return std::find(attemptIDs.begin(), attemptIDs.end(), *event.attemptID) != attemptIDs.end();
    });
    events.insert(events.end(), fresh.begin(), fresh.end());
    // Uses the splice's own ordering, so the reference settles ties in time by the same rule.
    std::sort(events.begin(), events.end(), MistakeEventSplice::chronologicalOrder);
    return events;
}

TEST(MistakeEventSplice, ReplacingAttemptsInPlaceGivesWhatAFullReadGives) {
    // Oldest first: a at 10-12, b at 20-21, c at 30-32.
    const std::vector<MistakeEvent> stored = {spliceEvent("a", 10), spliceEvent("a", 11), spliceEvent("a", 12),
                                              spliceEvent("b", 20), spliceEvent("b", 21), spliceEvent("c", 30),
                                              spliceEvent("c", 31), spliceEvent("c", 32)};
    struct Case {
        std::string name;
        std::vector<MistakeEvent> events;
        std::vector<std::string> attemptIDs;
        std::vector<MistakeEvent> fresh;
    };
    // For example, when the oldest fight gets events at 22 and 5, the expected order is a5, b20,
    // b21, a22, c30 to c32: its events no longer form one block. An attempt with nothing fresh is
    // simply removed, or changes nothing if it was unknown.
    const std::vector<Case> cases = {
        {"a new fight newest of all", stored, {"d"}, {spliceEvent("d", 41), spliceEvent("d", 40)}},
        {"the newest fight grows", stored, {"c"},
         {spliceEvent("c", 30), spliceEvent("c", 33), spliceEvent("c", 31), spliceEvent("c", 32)}},
        {"a middle fight loses events", stored, {"b"}, {spliceEvent("b", 20)}},
        {"a middle fight loses them all", stored, {"b"}, {}},
        {"the oldest fight grows past its neighbour", stored, {"a"}, {spliceEvent("a", 22), spliceEvent("a", 5)}},
        {"two fights at once, far apart", stored, {"a", "c"}, {spliceEvent("c", 35), spliceEvent("a", 9)}},
        {"a fight older than everything", stored, {"z"}, {spliceEvent("z", 1)}},
        {"an unknown fight with nothing fresh", stored, {"z"}, {}},
        {"into an empty list", {}, {"a"}, {spliceEvent("a", 3), spliceEvent("a", 4)}},
        {"ties in time keep the id order", stored, {"e"}, {spliceEvent("e", 21, 9), spliceEvent("e", 21, 0)}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The splice changes its list in place, so it gets a copy and the case keeps the original
        // for the reference.
        auto events = test.events;
        MistakeEventSplice::replaceAttempts(events, test.attemptIDs, test.fresh);
        EXPECT_EQ(events, reread(test.events, test.attemptIDs, test.fresh));
    }
}

}  // namespace
}  // namespace orvane
