#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The main window's destinations, in sidebar order; raw value = case name.
enum class RootDestination { today, sessions, tools, routines, goals, codex, profile, settings };

template <>
struct EnumText<RootDestination> {
    static constexpr std::array<std::pair<RootDestination, std::string_view>, 8> values{{
        {RootDestination::today, "today"},
        {RootDestination::sessions, "sessions"},
        {RootDestination::tools, "tools"},
        {RootDestination::routines, "routines"},
        {RootDestination::goals, "goals"},
        {RootDestination::codex, "codex"},
        {RootDestination::profile, "profile"},
        {RootDestination::settings, "settings"},
    }};
};

}  // namespace orvane
