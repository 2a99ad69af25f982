#pragma once

// The records a busy player keeps beside months of play, as the Today
// benchmarks write them into their copy of the player-sized store.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "../AttemptHistory.h"
#include "../FixtureWrites.h"
#include "../PlayHistory.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::bench {

// What a busy player keeps beside months of play, written into the store
// before the model opens it: 200 hiscores snapshots, recorded fights with
// their mistakes, 20 routines, 50 goals and 3 grow timers.
inline void fillTodayBenchStore(const std::filesystem::path& folder, Instant now) {
    // Recorded fights the mistake detectors find about a thousand missed prayers in, a fight an hour up to now.
    const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    fillAttemptHistory(folder / "player.db", {.profileID = "bench",
                                              .attempts = 30,
                                              .impactsPerAttempt = 300,
                                              .suppliesPerAttempt = 100,
                                              .practiceResults = 100,
                                              .firstStartMs = nowMs - 31 * 3'600'000});
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    const std::string profile = "bench";
    const std::vector<std::string> skills{"Overall", "Attack", "Strength", "Defence", "Hitpoints",
                                          "Prayer",  "Ranged", "Magic",    "Farming", "Herblore"};
    withoutDiskWaits(store, [&] {
        for (int i = 199; i >= 0; --i) {
            HiscoresFetchResult snapshot;
            snapshot.payload.name = std::string(kPlayerName);
            for (const auto& skill : skills) {
                snapshot.payload.skills.push_back({skill, std::nullopt, 80 - i / 50, 2'000'000 - i * 1'000});
            }
            for (const char* activity : {"Zulrah", "Vorkath", "Collections Logged", "Clue Scrolls (all)"}) {
                snapshot.payload.activities.push_back({activity, std::nullopt, 1'000 - i});
            }
            snapshot.rawJSON = "{}";
            snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json";
            store.saveHiscoresSnapshot(profile, snapshot, now - std::chrono::hours(6 * i));
        }
        for (int i = 0; i < 20; ++i) {
            PlayerRoutine routine;
            routine.id = "r" + std::to_string(i);
            routine.profileID = profile;
            routine.title = i % 2 == 0 ? "Herb run " + std::to_string(i) : "Bird houses " + std::to_string(i);
            routine.cadence = i % 5 == 0 ? RoutineCadence::weekly : RoutineCadence::daily;
            routine.sort = i;
            for (int s = 0; s < 6; ++s) {
                routine.steps.push_back({routine.id + "-" + std::to_string(s), "Patch", {}, {}, {}, s, false});
            }
            store.createRoutine(routine);
        }
        for (int i = 0; i < 50; ++i) {
            PlayerGoal goal;
            goal.id = "g" + std::to_string(i);
            goal.profileID = profile;
            goal.title = "Goal " + std::to_string(i);
            goal.sort = i;
            goal.createdAt = now - std::chrono::hours(24 * 60);
            goal.target.skill = skills[static_cast<std::size_t>(1 + i % 9)];
            goal.target.level = 90;
            store.createGoal(goal);
            if (i % 10 == 0) {
                store.setGoalState(goal.id, GoalState::completed, now - std::chrono::hours(i));
            }
        }
        for (int i = 0; i < 3; ++i) {
            GrowTimer timer;
            timer.id = "t" + std::to_string(i);
            timer.profileID = profile;
            timer.kind = "herb";
            timer.label = "Ranarr " + std::to_string(i);
            timer.startedAt = now - std::chrono::minutes(80);
            timer.readyAt = now + std::chrono::minutes(30 * i - 10);
            store.createGrowTimer(timer);
        }
    });
}

}  // namespace orvane::bench
