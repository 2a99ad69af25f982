#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/hiscores/RankedTrainingMethod.h"
#include "features/hiscores/XPToTargetEmptyState.h"
#include "records/content/XPTableEntry.h"
#include "records/hiscores/GameTrainingMethod.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class LocalizedFormatter;

// The XP-to-target tool's typed state and what it reads as. Fresh for every
// showing of the screen; nothing is stored.
class XPToTargetForm {
public:
    std::string selectedSkill = "Attack";
    std::string currentXPText;
    std::string targetLevelText = "99";
    std::string targetXPText;
    bool useTargetLevel = true;

    // The methods' distinct skills in byte order; the eight fixed skills without methods.
    static std::vector<std::string> skillsOffered(const std::vector<GameTrainingMethod>& methods);
    // A selected skill the menu does not offer (the pack trains no Attack, say)
    // gives way to the first one it does, so the screen never opens on a skill
    // that has no methods and cannot be chosen again; true when it changed.
    bool settleOnOfferedSkill(const std::vector<GameTrainingMethod>& methods);
    // None without a snapshot; a name listed twice keeps its first level.
    static std::optional<std::map<std::string, std::int64_t>> skillLevels(
        const std::optional<HiscoreSnapshot>& snapshot);

    std::int64_t currentXP() const;
    // The typed XP, or the XP of the typed level (99 when empty; 0 when the table lacks it).
    std::int64_t targetXP(const std::vector<XPTableEntry>& table) const;
    std::int64_t xpRemaining(const std::vector<XPTableEntry>& table) const;
    // "1,986,450 XP remaining"
    std::string remainingText(const std::vector<XPTableEntry>& table, const LocalizedFormatter& formatter) const;

    std::vector<RankedTrainingMethod> ranked(const std::vector<GameTrainingMethod>& methods,
                                             const std::vector<XPTableEntry>& table,
                                             const std::optional<HiscoreSnapshot>& snapshot,
                                             const std::set<std::string>& completedQuestSlugs,
                                             const std::set<std::string>& trackedQuestSlugs) const;
    // What shows instead of panels, if anything.
    std::optional<XPToTargetEmptyState> emptyState(const std::vector<GameTrainingMethod>& methods,
                                                   const std::vector<RankedTrainingMethod>& ranked) const;

    // The selected skill's XP (matched ignoring case) into the current-XP
    // field, and "99" into an empty level field; false without that skill.
    bool prefillFromHiscores(const std::optional<HiscoreSnapshot>& snapshot);
};

}  // namespace orvane
