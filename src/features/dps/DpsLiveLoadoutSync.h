#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/captures/GearSnapshotItem.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/DpsLoadoutLevels.h"
#include "records/dps/GameItemStats.h"
#include "records/hiscores/HiscoreSkill.h"

namespace orvane {

// Worn gear and hiscores levels turned into lane values. Pure.
namespace DpsLiveLoadoutSync {

struct ResolveResult {
    std::map<DpsEquipmentSlot, std::int64_t> loadout;
    std::vector<std::int64_t> missingStatsItemIDs;  // worn order; an id worn twice is listed twice

    friend bool operator==(const ResolveResult&, const ResolveResult&) = default;
};

// Each item lands in the slot its stats name, not the game's slot index.
ResolveResult resolveGear(const std::vector<GearSnapshotItem>& items,
                          const std::map<std::int64_t, GameItemStats>& itemStatsByID);
// "N worn items have no stats yet: a, b"; nothing without names.
std::optional<std::string> missingStatsMessage(const std::vector<std::string>& names);
// The level of the first skill of that name, any case.
std::optional<std::int64_t> skillLevel(std::string_view name, const std::vector<HiscoreSkill>& skills);
// Missing combat skills read 75, a missing Prayer stays absent; nothing when
// none of the five is there.
std::optional<DpsLoadoutLevels> levels(const std::vector<HiscoreSkill>& skills);

}  // namespace DpsLiveLoadoutSync

}  // namespace orvane
