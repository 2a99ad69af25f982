#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/content/GameDiary.h"
#include "records/content/GameDiaryTask.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// One region's diaries, tiers easy to elite.
struct CodexDiaryRegion {
    std::string region;
    std::vector<GameDiary> diaries;
    bool operator==(const CodexDiaryRegion&) const = default;
};

// What one diary panel shows.
struct CodexDiaryCard {
    std::string title;  // "Easy · Ardougne"
    std::vector<GameDiaryTask> tasks;
    // Present when a plug-in reported the whole diary done: then every one
    // of its tasks is, whatever was recorded task by task.
    std::optional<ResolvedFact> diaryCompletion;
    std::int64_t done = 0;
    double progress = 0;
    std::string progressLabel;  // "1/3 tasks"
    bool operator==(const CodexDiaryCard&) const = default;
};

// The diaries section's rules.
class CodexDiariesContent {
public:
    // Regions in the locale's case-insensitive order (`localeName` fixes it
    // for tests), each region's diaries by tier rank, stable.
    static std::vector<CodexDiaryRegion> regions(const std::vector<GameDiary>& diaries,
                                                 const std::optional<std::string>& localeName = std::nullopt);
    // `taskFacts` by task id, `diaryFacts` by diary slug.
    static CodexDiaryCard card(const GameDiary& diary, const std::vector<GameDiaryTask>& allTasks,
                               const std::map<std::string, ResolvedFact>& taskFacts,
                               const std::map<std::string, ResolvedFact>& diaryFacts);
    // Whether the card's task counts as done, and the fact its badge shows
    // (its own, else the diary's when that is done; none for unknown).
    static bool taskIsComplete(const CodexDiaryCard& card, const std::map<std::string, ResolvedFact>& taskFacts,
                               const std::string& taskID);
    static std::optional<ResolvedFact> taskBadgeFact(const CodexDiaryCard& card,
                                                     const std::map<std::string, ResolvedFact>& taskFacts,
                                                     const std::string& taskID);
};

}  // namespace orvane
