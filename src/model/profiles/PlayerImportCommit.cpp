/*
 * Writes the chosen import plans through the store and sums up the outcome as a status line and a
 * list of skipped setting keys.
 */
#include "model/profiles/PlayerImportCommit.h"

#include <algorithm>

namespace orvane {

std::string PlayerImportCommit::statusText(std::size_t count) {
    return "Imported " + std::to_string(count) + " profile" + (count == 1 ? "" : "s") + ".";
}

PlayerImportCommit::Result PlayerImportCommit::commit(PlayerDatabase& database,
                                                      const std::vector<PlayerImportPlan>& plans) {
    if (plans.empty()) {
        return {"No profiles selected.", {}};
    }
    // The count is that of the plans handed in; the text is returned only if the import below does
    // not throw.
    Result result{statusText(plans.size()), {}};
    for (const auto& imported : database.importProfileExports(plans)) {
        for (const auto& key : imported.skippedSettingKeys) {
            // Drops repeats but keeps first-seen order: a, b from one profile and b, c from the
            // next give a, b, c.
            if (std::find(result.skippedSettingKeys.begin(), result.skippedSettingKeys.end(), key) ==
                result.skippedSettingKeys.end()) {
                result.skippedSettingKeys.push_back(key);
            }
        }
    }
    return result;
}

}  // namespace orvane
