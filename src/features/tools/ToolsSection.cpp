/*
 * Holds the title and group of each tool in one table and answers the lookups from it. The table
 * is indexed by the enumerator's value, while the list of tools takes its order from the EnumText
 * table. Filtering that list by group therefore yields each group's tools in the same order.
 */
#include "features/tools/ToolsSection.h"

namespace orvane {

namespace {

struct SectionRow {
    std::string_view title;
    ToolGroup group;
};

// Row order must match the order of the ToolsSection enumerators, since nothing in a row names its
// tool; a swapped pair would still compile and show the wrong titles. The watchlist enumerator has
// value 3 and so reads the fourth row, "GE watchlist" in economy.
constexpr std::array<SectionRow, 9> sectionRows{{
    {"DPS calculator", ToolGroup::combat},
    {"Prayer drain", ToolGroup::combat},
    {"Money-making", ToolGroup::economy},
    {"GE watchlist", ToolGroup::economy},
    {"Bank value", ToolGroup::economy},
    {"CA planner", ToolGroup::progress},
    {"Attempts", ToolGroup::progress},
    {"XP to target", ToolGroup::progress},
    {"Practice", ToolGroup::practice},
}};

// The checked access throws std::out_of_range for a value beyond the table instead of reading past
// it.
const SectionRow& row(ToolsSection section) { return sectionRows.at(static_cast<std::size_t>(section)); }

}  // namespace

std::string_view toolGroupTitle(ToolGroup group) {
    switch (group) {
        case ToolGroup::combat:
            return "Combat";
        case ToolGroup::economy:
            return "Economy";
        case ToolGroup::progress:
            return "Progress";
        case ToolGroup::practice:
            return "Practice";
    }
    // A value outside the enumerators gets an empty title.
    return {};
}

const std::array<ToolsSection, 9>& allToolsSections() {
    // Built once on the first call and then shared, so the returned reference stays valid for
    // later callers.
    static const std::array<ToolsSection, 9> sections = [] {
        std::array<ToolsSection, 9> result{};
        for (std::size_t i = 0; i < result.size(); ++i) {
            result[i] = EnumText<ToolsSection>::values[i].first;
        }
        return result;
    }();
    return sections;
}

std::string_view toolsSectionTitle(ToolsSection section) { return row(section).title; }

ToolGroup toolsSectionGroup(ToolsSection section) { return row(section).group; }

std::vector<ToolsSection> toolsSections(ToolGroup group) {
    std::vector<ToolsSection> result;
    for (const auto section : allToolsSections()) {
        if (toolsSectionGroup(section) == group) {
            result.push_back(section);
        }
    }
    return result;
}

}  // namespace orvane
