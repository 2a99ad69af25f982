#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumText.h"

namespace orvane {

// The main window's destinations; navigation everywhere is by this value.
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

// The display name: the sidebar row, the compact menu entry and header.
std::string_view rootDestinationTitle(RootDestination destination);
// The platform symbol drawn when the row's artwork is missing, and in the compact menu.
std::string_view rootDestinationSystemImage(RootDestination destination);
// The artwork drawn as the sidebar row's icon.
std::string_view rootDestinationAssetName(RootDestination destination);

// Every destination in declaration order.
const std::array<RootDestination, 8>& allRootDestinations();
// Where the window opens: Tools while the practice hub has a background
// scenario waiting (any text, empty included), else Today.
RootDestination initialRootDestination(const std::optional<std::string>& backgroundPracticeScenario);
// What the sidebar lists: all but Settings, which its footer tile reaches.
// The compact menu lists every destination.
std::vector<RootDestination> navigationDestinations();

}  // namespace orvane
