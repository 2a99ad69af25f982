/*
 * Names the directions progress can take and pairs each with its text form.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Which way a goal's recent progress is going.
enum class ProgressConfidenceState { improving, stuck, drifting };

template <>
struct EnumText<ProgressConfidenceState> {
    // Raising the size without adding a pair would leave a spare entry of improving with empty
    // text.
    static constexpr std::array<std::pair<ProgressConfidenceState, std::string_view>, 3> values{{
        {ProgressConfidenceState::improving, "improving"},
        {ProgressConfidenceState::stuck, "stuck"},
        {ProgressConfidenceState::drifting, "drifting"},
    }};
};

}  // namespace orvane
