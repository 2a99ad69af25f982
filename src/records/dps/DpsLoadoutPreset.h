#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/DpsLoadoutLevels.h"

namespace orvane {

// One saved calculator loadout of a profile.
struct DpsLoadoutPreset {
    using Loadout = std::map<DpsEquipmentSlot, std::int64_t>;

    std::string id;
    std::string profileID;
    std::string name;
    DpsCombatStyle style = DpsCombatStyle::stab;
    DpsLoadoutLevels levels;
    Loadout loadout;
    std::optional<std::string> prayer;
    std::optional<std::string> potion;
    std::optional<std::string> spell;
    Instant createdAt;
    Instant updatedAt;

    // Compact JSON with sorted keys; "prayer" only when present.
    static std::string encodeLevels(const DpsLoadoutLevels& levels);
    // Slot raw value → item id for every slot holding an id above 0.
    static std::string encodeLoadout(const Loadout& loadout);
    // DpsLoadoutCodecError for text that is not UTF-8; JsonDecodingError
    // unless an object with the four integer levels.
    static DpsLoadoutLevels decodeLevels(const std::string& text);
    // As decodeLevels; unknown slots and ids below 1 are dropped.
    static Loadout decodeLoadout(const std::string& text);

    friend bool operator==(const DpsLoadoutPreset&, const DpsLoadoutPreset&) = default;
};

}  // namespace orvane
