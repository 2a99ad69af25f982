#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/tools/ToolsSection.h"

namespace orvane {

class UserDefaults;

// The Tools tab's current tool, kept as a raw value in the user defaults so
// that any screen can switch tools by writing the key.
class ToolsSectionChoice {
public:
    static constexpr std::string_view sectionKey = "orvane.tools.section";
    // While this key holds any string the Practice tool is shown.
    static constexpr std::string_view backgroundPracticeKey = "orvane.testing.backgroundPracticeScenario";
    static constexpr ToolsSection fallback = ToolsSection::moneyMaking;

    // The shown tool for a stored raw value: an exact raw value names its
    // tool, anything else (or nothing) gives Money-making.
    static ToolsSection resolve(const std::optional<std::string>& storedRaw, bool backgroundPracticeRequested);
    static ToolsSection current(const UserDefaults& defaults);
    // Stores the tool's raw value.
    static void choose(UserDefaults& defaults, ToolsSection section);
};

// Grouped tab bar at 600 points of width or more, flat below.
bool toolsTabBarIsGrouped(double barWidth);

}  // namespace orvane
