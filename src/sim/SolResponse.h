/*
 * Defines the answers a player can give to a Sol tell, each paired with its display text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// What the player answers a Sol tell with.
enum class SolResponse { stepBack, diagonal, retreatTwo, parry };

template <>
struct EnumText<SolResponse> {
    // The array size is fixed, so a new enumerator needs both a row and a larger count.
    static constexpr std::array<std::pair<SolResponse, std::string_view>, 4> values{{
        {SolResponse::stepBack, "Step back"},
        {SolResponse::diagonal, "Step diagonal"},
        {SolResponse::retreatTwo, "Retreat 2"},
        {SolResponse::parry, "Parry"},
    }};
};

}  // namespace orvane
