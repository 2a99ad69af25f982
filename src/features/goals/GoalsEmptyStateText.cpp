/*
 * Builds the empty-state message; a missing profile name and one that trims to nothing both give
 * the sentence without a name.
 */
#include "features/goals/GoalsEmptyStateText.h"

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::string GoalsEmptyStateText::message(const std::optional<std::string>& profileName) {
    const auto name = profileName ? whitespace::trim(*profileName) : std::string_view();
    if (name.empty()) {
        return "Create a skill, boss, or custom goal.";
    }
    return "Create a skill, boss, or custom goal for " + std::string(name) + ".";
}

}  // namespace orvane
