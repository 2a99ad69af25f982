#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// Which ammunition a ranged weapon takes, read from item flags. The engine
// itself calculates an incompatible pair; this only produces the warning.
namespace AmmoSlotLogic {

enum class AmmoKind { dart, bolt, arrow };

inline std::string_view rawValue(AmmoKind kind);
// "darts", "bolts", "arrows".
std::string_view pluralWord(AmmoKind kind);

std::optional<AmmoKind> ammoKind(const GameItemStats& item);
// Absent when the weapon takes no ammunition.
std::optional<std::set<AmmoKind>> acceptedAmmoKinds(const GameItemStats& weapon);
// The dart's ranged strength when a blowpipe is loaded with a dart.
std::optional<std::int64_t> blowpipeDartRangedStrength(const std::optional<GameItemStats>& weapon,
                                                       const std::optional<GameItemStats>& ammo);
// The warning shown when the worn ammunition does not fit the weapon.
std::optional<std::string> incompatibilityMessage(const std::optional<GameItemStats>& weapon,
                                                  const std::optional<GameItemStats>& ammo);

}  // namespace AmmoSlotLogic

template <>
struct EnumText<AmmoSlotLogic::AmmoKind> {
    static constexpr std::array<std::pair<AmmoSlotLogic::AmmoKind, std::string_view>, 3> values{{
        {AmmoSlotLogic::AmmoKind::dart, "dart"},
        {AmmoSlotLogic::AmmoKind::bolt, "bolt"},
        {AmmoSlotLogic::AmmoKind::arrow, "arrow"},
    }};
};

inline std::string_view AmmoSlotLogic::rawValue(AmmoKind kind) { return toString(kind); }

}  // namespace orvane
