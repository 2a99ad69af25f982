/*
 * Joins the profile name, combat level and total level into the header line. Combat comes from the
 * calculator over all skills, the total from the "Overall" entry through `totalLevel`.
 */
#include "features/today/TodayHeaderContent.h"

#include <algorithm>

#include "features/audit/CombatLevelCalculator.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

std::optional<std::int64_t> TodayHeaderContent::totalLevel(const HiscoreSnapshot& snapshot) {
    const auto found = std::find_if(snapshot.skills.begin(), snapshot.skills.end(),
                                    [](const HiscoreSkill& skill) { return skill.name == "Overall"; });
    if (found == snapshot.skills.end()) {
        return std::nullopt;
    }
    return found->level;
}

std::string TodayHeaderContent::summary(const std::string& profileName, const std::optional<HiscoreSnapshot>& snapshot,
                                        const LocalizedFormatter& formatter) {
    // Both levels start as a dash and are replaced independently, so a snapshot without an
    // "Overall" entry still shows its combat level, and no snapshot at all leaves two dashes.
    const std::string dash = "\u2014";
    std::string combat = dash;
    std::string total = dash;
    if (snapshot) {
        if (const auto level = CombatLevelCalculator::level(snapshot->skills)) {
            combat = std::to_string(*level);
        }
        if (const auto level = totalLevel(*snapshot)) {
            total = formatter.grouped(*level);
        }
    }
    return profileName + " \u00b7 Combat " + combat + " \u00b7 Total " + total;
}

}  // namespace orvane
