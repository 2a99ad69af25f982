/*
 * Checks a set of routine templates against the slugs listed in the header. problems() collects
 * its findings as texts instead of stopping at the first, while firstMissingCoreSlug() stops
 * there.
 */
#include "features/plans/RoutineTemplateContentCheck.h"

#include <algorithm>

namespace orvane {

std::optional<std::string> RoutineTemplateContentCheck::firstMissingCoreSlug(const std::vector<std::string>& slugs) {
    // The order of coreSlugs, not that of the argument, decides which missing slug is returned.
    for (const auto slug : coreSlugs) {
        if (std::find(slugs.begin(), slugs.end(), slug) == slugs.end()) {
            return std::string(slug);
        }
    }
    return std::nullopt;
}

std::vector<std::string> RoutineTemplateContentCheck::problems(
    const std::vector<GameRoutineTemplate>& templates, const std::optional<std::vector<GameGrowthTime>>& growthTimes) {
    std::vector<std::string> found;
    for (const auto slug : coreSlugs) {
        if (std::none_of(templates.begin(), templates.end(), [&](const auto& t) { return t.slug == slug; })) {
            found.push_back("routine template \"" + std::string(slug) + "\" is missing");
        }
    }
    // No growth times at all skips the timer checks; an empty list does not, and then a timed
    // template with a timer kind is reported.
    if (!growthTimes) {
        return found;
    }
    for (const auto slug : timedSlugs) {
        const auto routine =
            std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t.slug == slug; });
        if (routine == templates.end()) {
            // Already reported by the loop above, since both timed slugs are also core slugs.
            continue;
        }
        if (!routine->timerKind) {
            found.push_back("routine template \"" + std::string(slug) + "\" has no timer kind");
            continue;
        }
        // Only the first growth time of the kind is judged, as in RoutineTimerLookup; a verified
        // one further down does not help.
        const auto growth = std::find_if(growthTimes->begin(), growthTimes->end(),
                                         [&](const auto& g) { return g.kind == *routine->timerKind; });
        if (growth == growthTimes->end() || !growth->isVerified || !growth->minutes) {
            found.push_back("routine template \"" + std::string(slug) + "\" names timer kind \"" + *routine->timerKind +
                            "\", which is no verified growth time with minutes");
        }
    }
    return found;
}

}  // namespace orvane
