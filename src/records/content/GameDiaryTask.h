#pragma once

#include <cstdint>
#include <string>

#include "records/content/ContentRequirements.h"

namespace orvane {

// One task of an achievement diary.
struct GameDiaryTask {
    std::string id;
    std::string diarySlug;
    std::int64_t sort = 0;
    std::string description;
    ContentRequirements requirements;

    bool operator==(const GameDiaryTask&) const = default;
};

}  // namespace orvane
