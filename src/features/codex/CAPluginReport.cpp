/*
 * Folds the raw events into one report in a single pass: an event may add a task-name slug, a
 * higher points total, both or neither, so the order of the events does not change the result.
 */
#include "features/codex/CAPluginReport.h"

#include <algorithm>

#include "events/EventPayload.h"
#include "events/EventSlug.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

CAPluginReport CAPluginReport::of(const std::vector<RawPlayerEvent>& events) {
    CAPluginReport report;
    for (const auto& event : events) {
        const auto payload = payload::readObject(event.payloadJSON);
        if (!payload) {
            continue;
        }
        const Json* extra = payload::find(&*payload, "extra");
        if (const auto task = lenient::text(payload::find(extra, "task"))) {
            if (auto slug = EventSlug::make(*task); !slug.empty()) {
                report.taskNameSlugs.insert(std::move(slug));
            }
        }
        // Totals of 120 and then 90 leave 120. A reported 0 still sets the field, which stays
        // empty only when no usable total came.
        if (const auto total = lenient::integer(payload::find(extra, "totalPoints")); total && *total >= 0) {
            // Points only grow in the game; a report delivered late says less.
            report.totalPoints = std::max(report.totalPoints.value_or(0), *total);
        }
    }
    return report;
}

}  // namespace orvane
