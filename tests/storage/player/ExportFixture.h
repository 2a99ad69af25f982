/*
 * Fills a store with one profile and the rows that hang on it: a hiscore snapshot, facts, goals, a
 * routine with a completed step, a grow timer and settings. The profile is created first because
 * the later rows carry its id, and the routine comes before the toggle of its step. Times and
 * values are fixed, so two fills with the same prefix hold the same data.
 */
#pragma once

#include <string>

#include "foundation/DatabaseDateCoding.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::testing {

// A small but complete record: one profile with every kind of exported row,
// including the cases the file format treats specially. Ids get `prefix`.
inline void fillExportFixture(SQLitePlayerDatabase& store, const std::string& prefix = "") {
    // The parsed date is dereferenced unchecked, so the text has to be a valid date.
    const auto at = [](const char* text) { return *DatabaseDateCoding::date(text); };
    // Row ids go through here, so fills with different prefixes don't share ids.
    const auto id = [&](const char* name) { return prefix + name; };
    const auto profileID = id("p1");
    store.createProfile({profileID, "Main", "Zezima", AccountType::ironman, true, false, at("2025-01-01T10:00:00.250Z"),
                         at("2025-01-02T10:00:00.000Z")});

    // Covers values that are absent: Attack has no rank, and the clue entry has neither of its
    // numbers.
    const HiscoreSnapshot snapshot{
        id("s1"),
        profileID,
        at("2025-01-31T18:04:05.987Z"),
        "https://secure.runescape.com/m=hiscore_oldschool_ironman/index_lite.json?player=Zezima",
        R"({"skills":[{"name":"Overall","rank":-1}]})",
        {{"Overall", 1200, 1500, 30000000}, {"Attack", std::nullopt, 80, 2000000}},
        {{"Zulrah", 5000, 120}, {"Clue Scrolls (all)", std::nullopt, std::nullopt}}};
    store.queue().write([&](sqlite::Connection& db) { HiscoreSnapshotRows::insert(db, snapshot); });

    // The order of these two matters: 120 is quarantined because 150 is already there. Appended
    // first, it would have nothing higher to fall below.
    store.appendFact({id("f1"), profileID, "boss", "zulrah", "kc", "150", FactSource::synced,
                      at("2025-01-10T00:00:00.000Z"), false});
    store.appendFact({id("f2"), profileID, "boss", "zulrah", "kc", "120", FactSource::publicData,
                      at("2025-01-11T00:00:00.000Z"), false});  // quarantined
    store.appendFact({id("f3"), profileID, "quest", "dragon-slayer-i", "completed", "true", FactSource::manual,
                      at("2025-01-12T00:00:00.000Z"), true});

    // The milestones are listed against their numbers, 2 before 1, so list order and numbered
    // order can be told apart.
    store.createGoal({id("g1"),
                      profileID,
                      GoalType::skillLevel,
                      "Attack 99",
                      GoalTarget{"Attack", std::nullopt, 99, std::nullopt},
                      GoalState::active,
                      0,
                      at("2025-01-03T00:00:00.000Z"),
                      std::nullopt,
                      {{id("m2"), "Get a whip", false, 2}, {id("m1"), "Train at crabs", true, 1}}});
    // The counterpart of the first goal: an empty target, no milestones, and the optional time
    // filled in.
    store.createGoal({id("g2"),
                      profileID,
                      GoalType::custom,
                      "Old plan",
                      GoalTarget{},
                      GoalState::archived,
                      1,
                      at("2025-01-04T00:00:00.000Z"),
                      at("2025-01-05T00:00:00.000Z"),
                      {}});

    // The icon lies outside ASCII, so an export has to carry such text unharmed.
    store.createRoutine({id("r1"),
                         profileID,
                         "Birdhouses",
                         "🪶",
                         RoutineCadence::weekly,
                         3,
                         std::nullopt,
                         false,
                         0,
                         {{id("st1"), "Fossil Island", "Bring seeds", std::nullopt, "Verdant Valley", 0, false}},
                         false,
                         ""});
    store.toggleRoutineStep(id("r1"), id("st1"), "2025-01-29", at("2025-01-29T08:00:00.000Z"));

    store.createGrowTimer({id("t1"), profileID, "herb", "Ranarr", at("2025-01-30T10:00:00.000Z"),
                           at("2025-01-30T11:20:00.000Z"), true, true});
    // Values are JSON text, so a string brings its own quotes while true stands bare. This key
    // contains the prefixed profile id; the next one has no prefix and is shared by all fills of a
    // store.
    store.setSettingValue("\"relaxed\"", "profile." + profileID + ".recommendation_style");
    store.setSettingValue("true", "menu_bar_extra_enabled");
}

}  // namespace orvane::testing
