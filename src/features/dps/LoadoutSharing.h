#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/dps/ExportedDpsLoadout.h"
#include "features/dps/LoadoutImportPreview.h"
#include "features/dps/OrvaneRSLoadoutEnvelope.h"
#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "records/dps/DpsLoadoutPreset.h"

namespace orvane {

// The loadout sharing file: written, read, checked and previewed. It never
// carries a profile id, a player name or progress. Pure, apart from the new
// id `makePreset` draws.
namespace LoadoutSharing {

inline constexpr std::string_view supportedFormat = "orvaners-loadout";
inline constexpr std::int64_t supportedFormatVersion = 1;
inline constexpr std::string_view kind = "dps_loadout";
inline constexpr std::string_view fileExtension = "orvaners-loadout.json";

// Pretty-printed, sorted keys, "/" unescaped, whole-second UTC instants.
std::string exportPreset(const DpsLoadoutPreset& preset, Instant exportedAt);
std::string encode(const OrvaneRSLoadoutEnvelope& envelope);
// Parse, personal-data scan, typed read, validation; the first failure is
// thrown (JsonDecodingError, nlohmann's parse error or LoadoutSharingError).
OrvaneRSLoadoutEnvelope decode(std::string_view bytes);
void validate(const OrvaneRSLoadoutEnvelope& envelope);
// Keys of objects up to seven containers below the top, whole key, any case.
bool containsPersonalKeys(const Json& value, int depth);
LoadoutImportPreview preview(const OrvaneRSLoadoutEnvelope& envelope);
// A new preset of the profile; levels are clamped to 1–99, entries naming
// no slot or an id below 1 are dropped. Throws unknownStyle.
DpsLoadoutPreset makePreset(const std::string& profileID, const ExportedDpsLoadout& loadout, Instant now);
// "my-budget-loadout.orvaners-loadout.json".
std::string fileName(std::string_view presetName);

}  // namespace LoadoutSharing

}  // namespace orvane
