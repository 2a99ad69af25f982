/*
 * Names the evidence grades, pairs each with its text form and wraps the generic EnumText
 * conversions in functions for this type.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How directly a mistake kind's evidence is observed.
enum class MistakeSourceGrade { synced, inferred };

template <>
struct EnumText<MistakeSourceGrade> {
    static constexpr std::array<std::pair<MistakeSourceGrade, std::string_view>, 2> values{{
        {MistakeSourceGrade::synced, "synced"},
        {MistakeSourceGrade::inferred, "inferred"},
    }};
};

// Fixes the template argument so callers need not name the enum; the optional result leaves room
// for text that matches no grade.
inline std::optional<MistakeSourceGrade> mistakeSourceGrade(std::string_view raw) {
    return fromString<MistakeSourceGrade>(raw);
}
inline std::string_view rawValue(MistakeSourceGrade grade) { return toString(grade); }

}  // namespace orvane
