/*
 * Defines the grade of a mistake kind's evidence and converts it to and from its text form.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

// How directly a mistake kind's evidence is observed.
enum class MistakeSourceGrade { synced, inferred };

// Both conversions read this one table, so a new grade needs its entry here and the array size
// raised.
inline constexpr std::array<RawValue<MistakeSourceGrade>, 2> mistakeSourceGradeRawValues{{
    {MistakeSourceGrade::synced, "synced"},
    {MistakeSourceGrade::inferred, "inferred"},
}};

inline std::optional<MistakeSourceGrade> mistakeSourceGrade(std::string_view raw) {
    return fromRawValue(mistakeSourceGradeRawValues, raw);
}
inline std::string_view rawValue(MistakeSourceGrade grade) { return toRawValue(mistakeSourceGradeRawValues, grade); }

}  // namespace orvane
