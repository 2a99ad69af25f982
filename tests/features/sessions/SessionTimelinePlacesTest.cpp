/*
 * Checks how a new list of timeline entries is matched with the list shown before. Each case gives
 * both lists as ids and expects, for each new entry, its index in the old list or nothing.
 */
#include "features/sessions/SessionTimelinePlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

// Just the id is filled in, so the expected places cannot depend on an entry's time or kind.
std::vector<SessionTimelineEntry> entriesOf(const std::vector<std::string>& ids) {
    std::vector<SessionTimelineEntry> entries;
    for (const auto& id : ids) {
        SessionTimelineEntry entry;
        entry.id = id;
        entries.push_back(entry);
    }
    return entries;
}

// A place names the row of the same entry shown before, so the page keeps
// that row's written texts; a wrong place would show another entry's texts,
// a missing one only writes a row again.
TEST(SessionTimelinePlaces, NamesWhereEachEntryWasShownWhateverTheChange) {
    // Stands for an empty place, so that the results compare as plain ints; real places start at
    // 0.
    constexpr int none = -1;
    struct Case {
        const char* name;
        std::vector<std::string> shown;
        std::vector<std::string> entries;
        std::vector<int> places;
    };
    // Moving e3 to the top gives it no place, while moving it below an unmoved e1 gives it its old
    // index 2. Both outcomes are intended, as an empty place is allowed but a wrong one is not.
    const Case cases[] = {
        {"new on top", {"e2", "e1"}, {"e4", "e3", "e2", "e1"}, {none, none, 0, 1}},
        {"new on top, the oldest gone", {"e3", "e2", "e1"}, {"e4", "e3", "e2"}, {none, 0, 1}},
        {"older ones appear below", {"e3", "e2"}, {"e3", "e2", "e1"}, {0, 1, none}},
        {"one gone from the middle", {"e3", "e2", "e1"}, {"e3", "e1"}, {0, 2}},
        {"new between kept ones", {"e4", "e2"}, {"e4", "e3", "e2"}, {0, none, 1}},
        {"one moved to the top: written again", {"e1", "e2", "e3"}, {"e3", "e1", "e2"}, {none, 0, 1}},
        {"reordered below the first", {"e1", "e2", "e3"}, {"e1", "e3", "e2"}, {0, 2, 1}},
        {"the first shown gone, others kept", {"e3", "e2", "e1"}, {"e4", "e2", "e1"}, {none, 1, 2}},
        {"nothing shown before", {}, {"e1"}, {none}},
        {"all new", {"a", "b"}, {"c", "d"}, {none, none}},
        {"nothing now", {"a"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = SessionTimelinePlaces::shownPlaces(entriesOf(c.shown), entriesOf(c.entries));
        std::vector<int> found;
        for (const auto& place : places) {
            found.push_back(place ? static_cast<int>(*place) : none);
        }
        EXPECT_EQ(found, c.places);
    }
}

}  // namespace
}  // namespace orvane
