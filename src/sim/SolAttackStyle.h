/*
 * Defines the attack tells of the Sol trainer and pairs each with its display text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The five tells of the Sol trainer.
enum class SolAttackStyle { spearOne, spearTwo, shieldOne, shieldTwo, grapple };

template <>
struct EnumText<SolAttackStyle> {
    // SolTrainerSession draws an index into this table, so reordering the rows changes the attacks
    // a given seed produces.
    static constexpr std::array<std::pair<SolAttackStyle, std::string_view>, 5> values{{
        {SolAttackStyle::spearOne, "Spear 1"},
        {SolAttackStyle::spearTwo, "Spear 2"},
        {SolAttackStyle::shieldOne, "Shield 1"},
        {SolAttackStyle::shieldTwo, "Shield 2"},
        {SolAttackStyle::grapple, "Grapple"},
    }};
};

}  // namespace orvane
