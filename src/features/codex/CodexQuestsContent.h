#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/content/GameQuest.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// The keys the quest list answers; everything else passes on.
enum class CodexQuestKey { up, down, space };

// What a key press did to the quest list.
struct CodexQuestKeyOutcome {
    bool handled = false;
    std::int64_t selectedIndex = 0;
    // The quest whose completion the key flips.
    std::optional<std::string> toggledSlug;
    bool operator==(const CodexQuestKeyOutcome&) const = default;
};

// The quests section's rules: filter, counts, texts and the list's keys.
class CodexQuestsContent {
public:
    using Facts = std::map<std::string, ResolvedFact>;

    static constexpr const char* filterPlaceholder = "Filter quests…";
    static constexpr const char* eligibleLabel = "Eligible now";
    static constexpr const char* emptyTitle = "No quests match";

    // Complete exactly when the fact's value reads "true".
    static bool isComplete(const Facts& facts, const std::string& key);
    static std::set<std::string> completedSlugs(const Facts& facts);

    // The model's order; a name match or else a slug match (case-insensitive,
    // the text as typed); with `eligibleOnly` only incomplete quests the
    // evaluator calls eligible.
    static std::vector<GameQuest> filteredQuests(const std::vector<GameQuest>& quests, const std::string& filter,
                                                 bool eligibleOnly, const Facts& facts,
                                                 const std::optional<std::map<std::string, std::int64_t>>& skillLevels);
    // Content quests that count as complete, whatever the filter.
    static std::int64_t completedQuestCount(const std::vector<GameQuest>& quests, const Facts& facts);
    // "Quests c/n"
    static std::string headerText(const std::vector<GameQuest>& quests, const Facts& facts);
    // "difficulty · N QP · Members"
    static std::string subtitle(const GameQuest& quest);
    static std::string emptyMessage(bool eligibleOnly);

    // Up and Down move within bounds, Space toggles the selected quest; no
    // key is handled on an empty list.
    static CodexQuestKeyOutcome handleKey(CodexQuestKey key, std::int64_t selectedIndex,
                                          const std::vector<GameQuest>& shown);
    // The selection pulled back into a list of `count` entries.
    static std::int64_t clampedSelection(std::int64_t selectedIndex, std::int64_t count);
};

}  // namespace orvane
