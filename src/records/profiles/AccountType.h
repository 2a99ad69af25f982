/*
 * Lists the kinds of account and pairs them with their text forms in an EnumText table.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class AccountType { main, ironman, hardcoreIronman, ultimateIronman, groupIronman, other };

template <>
struct EnumText<AccountType> {
    // The texts use underscores where the enumerators use camel case, as in "hardcore_ironman" for
    // hardcoreIronman, so a text cannot be taken from the enumerator's name.
    static constexpr std::array<std::pair<AccountType, std::string_view>, 6> values{{
        {AccountType::main, "main"},
        {AccountType::ironman, "ironman"},
        {AccountType::hardcoreIronman, "hardcore_ironman"},
        {AccountType::ultimateIronman, "ultimate_ironman"},
        {AccountType::groupIronman, "group_ironman"},
        {AccountType::other, "other"},
    }};
};

}  // namespace orvane
