#pragma once

#include <cstdint>
#include <string_view>

#include "arena/scene/ArenaFeedbackTiming.h"

namespace orvane {

// Which splat image a hit shows.
enum class HitsplatSprite { damage, zero, max };

// The sprite's name in the "hitsplats" group.
constexpr std::string_view spriteName(HitsplatSprite sprite) {
    switch (sprite) {
        case HitsplatSprite::zero:
            return "zero-damage";
        case HitsplatSprite::max:
            return "max-hit";
        case HitsplatSprite::damage:
            break;
    }
    return "damage";
}

// The number on a splat, its image and its fade.
struct HitsplatModel {
    std::int64_t damage = 0;
    HitsplatSprite sprite = HitsplatSprite::damage;
    ArenaFeedbackTiming timing{};

    friend bool operator==(const HitsplatModel&, const HitsplatModel&) = default;
};

}  // namespace orvane
