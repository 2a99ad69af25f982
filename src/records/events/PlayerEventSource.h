/*
 * Lists the origins of plug-in events and pairs each with its raw text for the EnumText helpers.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Where a plug-in event came from.
enum class PlayerEventSource { dink, runeLiteJournal, runeLiteConnect };

template <>
struct EnumText<PlayerEventSource> {
    // The texts use underscores, unlike the enumerators, so neither can be derived from the other.
    static constexpr std::array<std::pair<PlayerEventSource, std::string_view>, 3> values{{
        {PlayerEventSource::dink, "dink"},
        {PlayerEventSource::runeLiteJournal, "runelite_journal"},
        {PlayerEventSource::runeLiteConnect, "runelite_connect"},
    }};
};

}  // namespace orvane
