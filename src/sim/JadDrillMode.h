#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The Jad trainer's set-ups; the raw value is shown and stored as a result's mode.
// `double_` carries a trailing underscore because `double` is a keyword.
enum class JadDrillMode { single, healers, double_, triple, six };

template <>
struct EnumText<JadDrillMode> {
    static constexpr std::array<std::pair<JadDrillMode, std::string_view>, 5> values{{
        {JadDrillMode::single, "Single Jad"},
        {JadDrillMode::healers, "Jad + healers"},
        {JadDrillMode::double_, "2 Jads"},
        {JadDrillMode::triple, "3 Jads"},
        {JadDrillMode::six, "6 Jads"},
    }};
};

constexpr std::int64_t attackerCount(JadDrillMode mode) {
    switch (mode) {
        case JadDrillMode::single:
        case JadDrillMode::healers:
            return 1;
        case JadDrillMode::double_:
            return 2;
        case JadDrillMode::triple:
            return 3;
        case JadDrillMode::six:
            return 6;
    }
    return 1;
}

constexpr std::int64_t healerCount(JadDrillMode mode) { return mode == JadDrillMode::healers ? 4 : 0; }

}  // namespace orvane
