#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "features/tools/ToolGroup.h"
#include "foundation/EnumText.h"

namespace orvane {

// The nine tools of the Tools tab, in tab order; raw value = case name.
enum class ToolsSection {
    dpsCalculator,
    prayerDrain,
    moneyMaking,
    watchlist,
    bankValue,
    caPlanner,
    attempts,
    xpToTarget,
    practice,
};

template <>
struct EnumText<ToolsSection> {
    static constexpr std::array<std::pair<ToolsSection, std::string_view>, 9> values{{
        {ToolsSection::dpsCalculator, "dpsCalculator"},
        {ToolsSection::prayerDrain, "prayerDrain"},
        {ToolsSection::moneyMaking, "moneyMaking"},
        {ToolsSection::watchlist, "watchlist"},
        {ToolsSection::bankValue, "bankValue"},
        {ToolsSection::caPlanner, "caPlanner"},
        {ToolsSection::attempts, "attempts"},
        {ToolsSection::xpToTarget, "xpToTarget"},
        {ToolsSection::practice, "practice"},
    }};
};

const std::array<ToolsSection, 9>& allToolsSections();
// The tab title ("GE watchlist").
std::string_view toolsSectionTitle(ToolsSection section);
ToolGroup toolsSectionGroup(ToolsSection section);
// The sections of one group in tab order.
std::vector<ToolsSection> toolsSections(ToolGroup group);

}  // namespace orvane
