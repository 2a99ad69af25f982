/*
 * Reduces search hits to the task ids that narrow the planner, or lifts that restriction when the
 * search text is blank.
 */
#include "features/codex/CAPlannerModel.h"

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

void CAPlannerModel::applySearchResults(const std::vector<GameSearchResult>& results) {
    if (whitespace::isBlank(searchText_())) {
        ftsMatchedIDs_.setIfChanged(std::nullopt);
        return;
    }
    std::set<std::string> ids;
    for (const auto& result : results) {
        // Hits of other kinds are skipped.
        if (result.entityType == "ca_task") {
            ids.insert(result.entityKey);
        }
    }
    ftsMatchedIDs_.setIfChanged(std::move(ids));
}

}  // namespace orvane
