/*
 * Makes one sheet row per template, in the given order, leaving out the companion. Icon and
 * cadence word come from RoutineCardContent, so sheet and cards read alike.
 */
#include "features/plans/RoutineTemplateListing.h"

#include <algorithm>

#include "features/plans/RoutineCardContent.h"

namespace orvane {

std::vector<RoutineTemplateListing::Row> RoutineTemplateListing::rows(const std::vector<GameRoutineTemplate>& templates,
                                                                      const std::vector<PlayerRoutine>& routines) {
    std::vector<Row> rows;
    for (const auto& routineTemplate : templates) {
        if (routineTemplate.slug == companionSlug) {
            continue;
        }
        Row row;
        // Points at the caller's element, which is why the loop variable must stay a reference:
        // the address of a copy would dangle.
        row.routineTemplate = &routineTemplate;
        row.icon = RoutineCardContent::iconOf(routineTemplate.emoji);
        row.detail = std::to_string(routineTemplate.steps.size()) + " steps \u00B7 " +
                     RoutineCardContent::cadenceTitleOf(routineTemplate.cadence);
        // A routine without a template slug matches no row.
        row.isAdded = std::any_of(routines.begin(), routines.end(), [&](const PlayerRoutine& routine) {
            return routine.templateSlug == routineTemplate.slug;
        });
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace orvane
