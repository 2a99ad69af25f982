#pragma once

#include <string>
#include <vector>

#include "foundation/JsonFwd.h"
#include "records/teaching/GuideGearTier.h"

namespace orvane {

// The items of one gear tier of a boss guide.
struct GameGuideGearTier {
    GuideGearTier tier = GuideGearTier::budget;
    std::vector<std::string> itemSlugs;

    // Keys "tier" and "itemSlugs", both required; throws JsonDecodingError.
    static GameGuideGearTier fromJson(const Json& value);
    Json toJson() const;

    bool operator==(const GameGuideGearTier&) const = default;
};

}  // namespace orvane
