#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/teaching/GameGuideChecklistItem.h"
#include "records/teaching/GameGuideGearTier.h"

namespace orvane {

// A boss guide of the teaching library.
struct GameGuide {
    std::string id;
    std::string bossSlug;
    std::string title;
    std::string summary;
    std::string body;
    std::string wikiURL;
    std::vector<std::string> fiveThings;
    std::vector<std::string> mistakes;
    std::vector<GameGuideChecklistItem> checklist;
    std::vector<GameGuideGearTier> gearTiers;
    // An item slug per inventory slot; nothing for an empty slot.
    std::vector<std::optional<std::string>> inventory;

    bool operator==(const GameGuide&) const = default;
};

}  // namespace orvane
