/*
 * Works out which setup steps the player still lacks and words them as one sentence. make fills
 * the missing routines and the goal flag, and detail reads them through the same tests that decide
 * which buttons show, so text and buttons agree.
 */
#include "features/today/LoopSetupBannerContent.h"

#include <algorithm>

namespace orvane {

std::vector<std::string> LoopSetupBannerContent::missingCoreRoutines(const std::vector<PlayerRoutine>& routines) {
    std::vector<std::string> missing;
    for (const auto slug : coreLoopSlugs) {
        // Routines are matched by template slug, so a renamed one still counts and duplicates make
        // no difference.
        const bool present = std::any_of(routines.begin(), routines.end(),
                                         [slug](const PlayerRoutine& routine) { return routine.templateSlug == slug; });
        if (!present) {
            missing.emplace_back(slug);
        }
    }
    return missing;
}

LoopSetupBannerContent LoopSetupBannerContent::make(const std::vector<PlayerRoutine>& routines,
                                                    const std::vector<PlayerGoal>& goals) {
    LoopSetupBannerContent content;
    content.missingRoutines = missingCoreRoutines(routines);
    // Only an active goal counts; a list of goals in other states leaves the flag false.
    content.hasGoal =
        std::any_of(goals.begin(), goals.end(), [](const PlayerGoal& goal) { return goal.state == GoalState::active; });
    return content;
}

std::string LoopSetupBannerContent::detail() const {
    std::vector<std::string_view> parts;
    if (showsInstall()) {
        parts.emplace_back("Add Herb Run, Birdhouse Run, Dailies, and weekly Tears of Guthix");
    }
    if (showsChooseGoal()) {
        parts.emplace_back("choose at least one goal");
    }
    if (parts.empty()) {
        return {};
    }
    std::string text;
    for (const auto part : parts) {
        // The separator goes before each part except the first, so a single part gets none.
        if (!text.empty()) {
            text += "; ";
        }
        text += part;
    }
    return text + ".";
}

}  // namespace orvane
