#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "features/teaching/GuideChecklistState.h"
#include "records/teaching/GameGuideChecklistItem.h"

namespace orvane {

// Compares one "Before you go in" line with what has been captured of the player.
class GuideChecklistEvaluator {
public:
    // Skills, then quests, then items: the first stage that decides wins.
    // `skillLevels` is nothing without a hiscores snapshot; `trackedQuests` are
    // the quests with any completion fact; `ownedItemSlugs` is nothing without
    // a gear or bank capture (an empty set is a capture that owns nothing).
    static GuideChecklistState evaluate(const GameGuideChecklistItem& item,
                                        const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                        const std::set<std::string>& completedQuests,
                                        const std::set<std::string>& trackedQuests,
                                        const std::optional<std::set<std::string>>& ownedItemSlugs);
};

}  // namespace orvane
