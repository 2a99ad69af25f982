/*
 * Names the event categories and pairs each with the exact text that stands for it in the JSON.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The category an Orvane Connect event declares; "core" is always accepted.
enum class ConnectEventCategory { core, progression, equipment, bank, inventory, combatTelemetry };

template <>
struct EnumText<ConnectEventCategory> {
    // One pair per enumerator, so a new category needs a new entry and a larger array size.
    // Spellings can differ: combatTelemetry is written "combat_telemetry".
    static constexpr std::array<std::pair<ConnectEventCategory, std::string_view>, 6> values{{
        {ConnectEventCategory::core, "core"},
        {ConnectEventCategory::progression, "progression"},
        {ConnectEventCategory::equipment, "equipment"},
        {ConnectEventCategory::bank, "bank"},
        {ConnectEventCategory::inventory, "inventory"},
        {ConnectEventCategory::combatTelemetry, "combat_telemetry"},
    }};
};

}  // namespace orvane
