#pragma once

#include <map>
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
    static CodexDiaryCard card(const GameDiary& diary, const std::vector<GameDiaryTask>& allTasks,
                               const std::map<std::string, ResolvedFact>& facts);
};

}  // namespace orvane
