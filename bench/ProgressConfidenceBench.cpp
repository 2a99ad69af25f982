/*
 * Measures two ways of assessing the same 50 goals: with the events prepared once and shared by
 * all goals, or with the raw events handed to each assessment. Both benchmarks build the same
 * shape of generated data before timing starts and pass the same other arguments, so the gap
 * between them shows what the shared preparation saves.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/goals/ProgressConfidenceEvaluator.h"

namespace {

using namespace orvane;

// A year and a half of snapshots with every skill and boss line, 300 recent
// events of the usual mix and 50 goals: what the Goals page assesses on every
// rebuild, one card per goal.
struct GoalsPage {
    // Taken once, so that every age below and the time given to the assessment hang on the same
    // instant.
    Instant now = std::chrono::system_clock::now();
    std::vector<HiscoreSnapshot> snapshots;
    std::vector<RawPlayerEvent> events;
    std::vector<GameBoss> bosses;
    std::vector<PlayerGoal> goals;
    std::vector<XPTableEntry> xpTable;

    GoalsPage() {
        const std::vector<std::string> skills = {
            "Attack",    "Strength", "Defence",    "Ranged",    "Prayer",   "Magic",        "Cooking",   "Woodcutting",
            "Fletching", "Fishing",  "Firemaking", "Crafting",  "Smithing", "Mining",       "Herblore",  "Agility",
            "Thieving",  "Slayer",   "Farming",    "Runecraft", "Hunter",   "Construction", "Hitpoints", "Sailing"};
        for (int level = 1; level <= 126; ++level) {
            // A simple made-up curve that rises with every level; level 99 stands at 9,801,000.
            xpTable.push_back({level, static_cast<std::int64_t>(level) * level * 1'000});
        }
        // Bosses are made before the snapshots and goals, which take their names from this list.
        // The kill count events spell the same "Boss N" names by hand, so a change to the pattern
        // has to be made in both places.
        for (int i = 0; i < 60; ++i) {
            const std::string name = "Boss " + std::to_string(i);
            bosses.push_back({"boss-" + std::to_string(i), name, name, std::nullopt, std::nullopt, "", std::nullopt});
        }
        for (int i = 0; i < 1'000; ++i) {
            HiscoreSnapshot snapshot;
            snapshot.id = std::to_string(i);
            // Oldest first and 13 hours apart: snapshot 0 is 13,000 hours old, about 541 days, and
            // snapshot 999 is 13 hours old.
            snapshot.fetchedAt = now - std::chrono::hours(13 * (1'000 - i));
            for (const auto& skill : skills) {
                // Experience climbs by 500 a snapshot, from 800,000 to 1,299,500, while rank and
                // level stay the same.
                snapshot.skills.push_back({skill, 1'000, 70, 800'000 + i * 500});
            }
            for (const auto& boss : bosses) {
                // Integer division adds one kill every 20 snapshots, so the count goes from 10 to
                // 59 and stays below the goals' target of 500.
                snapshot.activities.push_back({boss.name, 5'000, 10 + i / 20});
            }
            snapshots.push_back(std::move(snapshot));
        }
        for (int i = 0; i < 300; ++i) {
            RawPlayerEvent event;
            event.id = std::to_string(i);
            // Half an hour apart and oldest first, so the 300 events cover the last 150 hours.
            event.receivedAt = now - std::chrono::minutes(30 * (300 - i));
            if (i % 3 == 0) {
                event.type = "LEVEL";
                // Only multiples of three reach this branch, so with 24 skills the index lands on
                // eight of them: Attack, Ranged, Cooking and so on.
                event.payloadJSON = R"({"type":"LEVEL","extra":{"levelledSkills":{")" + skills[i % skills.size()] +
                                    R"(":71},"allSkills":{"Attack":70,"Strength":70,"Defence":70,"Ranged":70,)"
                                    R"("Prayer":70,"Magic":70,"Hitpoints":70,"Slayer":70}}})";
            } else if (i % 3 == 1) {
                event.type = "KILL_COUNT";
                event.payloadJSON = R"({"type":"KILL_COUNT","extra":{"boss":"Boss )" + std::to_string(i % 60) +
                                    R"(","count":)" + std::to_string(i) + "}}";
            } else {
                event.type = "LOOT";
                event.payloadJSON = R"({"type":"LOOT","extra":{"items":[{"id":995,"quantity":1000,"name":"Coins"}]}})";
            }
            events.push_back(std::move(event));
        }
        for (int i = 0; i < 50; ++i) {
            PlayerGoal goal;
            goal.id = std::to_string(i);
            // The goals are 400 days old, younger than the oldest snapshots: roughly the first 260
            // were fetched before any goal was created.
            goal.createdAt = now - std::chrono::hours(24 * 400);
            // Even goals aim at a skill level and odd ones at a boss kill count, 25 of each. The
            // skill goals repeat over 12 skills, while the boss goals each have a different boss.
            if (i % 2 == 0) {
                goal.type = GoalType::skillLevel;
                goal.target.skill = skills[i % skills.size()];
                goal.target.level = 99;
            } else {
                goal.type = GoalType::bossKC;
                goal.target.activity = bosses[i % bosses.size()].name;
                goal.target.kc = 500;
            }
            goals.push_back(std::move(goal));
        }
    }
};

// The page's road: the events read once, then every card.
void ProgressConfidenceFiftyGoals(benchmark::State& state) {
    const GoalsPage page;
    // A named time zone keeps the calendar the same whatever zone the machine is set to.
    const LocalCalendar calendar("Europe/London");
    for (auto _ : state) {
        // Built inside the timed loop on purpose, since a rebuild of the page pays for this step
        // once too.
        const ProgressConfidenceEvents events(page.events);
        for (const auto& goal : page.goals) {
            benchmark::DoNotOptimize(ProgressConfidenceEvaluator::assess(goal, page.snapshots, events, page.bosses,
                                                                         page.now, page.xpTable, calendar));
        }
    }
}
BENCHMARK(ProgressConfidenceFiftyGoals)->Unit(benchmark::kMillisecond);

// Each card reading the raw events itself.
void ProgressConfidenceFiftyGoalsRawEvents(benchmark::State& state) {
    const GoalsPage page;
    const LocalCalendar calendar("Europe/London");
    for (auto _ : state) {
        for (const auto& goal : page.goals) {
            // Passes the raw event list where the benchmark above passes the prepared one, so any
            // work on the events is repeated for each of the 50 goals.
            benchmark::DoNotOptimize(ProgressConfidenceEvaluator::assess(goal, page.snapshots, page.events, page.bosses,
                                                                         page.now, page.xpTable, calendar));
        }
    }
}
BENCHMARK(ProgressConfidenceFiftyGoalsRawEvents)->Unit(benchmark::kMillisecond);

}  // namespace
