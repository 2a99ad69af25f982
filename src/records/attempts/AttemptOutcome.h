#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How an attempt at a wave encounter ended, or that it is still going.
enum class AttemptOutcome { inProgress, completed, death, abandoned };

template <>
struct EnumText<AttemptOutcome> {
    static constexpr std::array<std::pair<AttemptOutcome, std::string_view>, 4> values{{
        {AttemptOutcome::inProgress, "in_progress"},
        {AttemptOutcome::completed, "completed"},
        {AttemptOutcome::death, "death"},
        {AttemptOutcome::abandoned, "abandoned"},
    }};
};

}  // namespace orvane
