#pragma once

#include <string>

#include "records/content/DiaryTier.h"

namespace orvane {

// One region's achievement diary at one tier; identified by its slug.
struct GameDiary {
    std::string slug;
    std::string region;
    DiaryTier tier = DiaryTier::easy;
    std::string wikiURL;

    bool operator==(const GameDiary&) const = default;
};

}  // namespace orvane
