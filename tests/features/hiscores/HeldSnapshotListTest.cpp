/*
 * Tests how a newly saved snapshot joins a profile's list of snapshots held in memory. The helpers
 * build snapshots from an id, a time and a profile, and reduce a list to its ids, so that order
 * and repeats show in one comparison. The same saved snapshot goes into a list without it and into
 * one that has it already.
 */
#include "features/hiscores/HeldSnapshotList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace std::chrono_literals;

HiscoreSnapshot snapshot(const std::string& id, Instant fetchedAt, const std::string& profile = "alice") {
    HiscoreSnapshot made;
    made.id = id;
    made.profileID = profile;
    made.fetchedAt = fetchedAt;
    return made;
}

std::vector<std::string> ids(const std::vector<HiscoreSnapshot>& list) {
    std::vector<std::string> out;
    for (const auto& entry : list) {
        out.push_back(entry.id);
    }
    return out;
}

TEST(HeldSnapshotList, TheSavedSnapshotTakesItsPlaceOnceAsAReadGivesItBack) {
    const Instant base = Instant(std::chrono::seconds(1'772'366'400));
    // Newest first, one dated later than the fetch (brought in by an import).
    const std::vector<HiscoreSnapshot> held{snapshot("imported", base + 24h), snapshot("first", base)};
    // The 400 microseconds are finer than the store keeps, so the grown list must hold 31 seconds
    // flat, as a later read would return.
    const auto saved = snapshot("saved", base + 31s + 400us);

    struct Case {
        const char* what;
        std::vector<HiscoreSnapshot> held;
    };
    std::vector<HiscoreSnapshot> alreadyRead = held;
    // Already in its place between the two others, so adding it again must not list the id twice.
    alreadyRead.insert(alreadyRead.begin() + 1, snapshot("saved", base + 31s));
    for (const auto& [what, list] : {Case{"held before the save", held}, Case{"read in after the save", alreadyRead}}) {
        const auto grown = HeldSnapshotList::withSaved(list, saved);
        ASSERT_TRUE(grown) << what;
        EXPECT_EQ(ids(*grown), (std::vector<std::string>{"imported", "saved", "first"})) << what;
        EXPECT_EQ((*grown)[1].fetchedAt, base + 31s) << what << ": the store keeps whole milliseconds";
    }

    EXPECT_EQ(HeldSnapshotList::withSaved({}, saved), std::nullopt) << "an empty list is read instead";
    EXPECT_EQ(HeldSnapshotList::withSaved({snapshot("other", base, "bob")}, saved), std::nullopt)
        << "another profile's list";
}

}  // namespace
}  // namespace orvane
