#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "features/dps/OrvaneRSLoadoutEnvelope.h"

namespace orvane {

// A chosen loadout file, read: the decoded envelope, or the text of why it
// was refused, in the player's words (unreadable, incomplete, the size or a
// sharing rule).
namespace LoadoutImportFile {

using Outcome = std::variant<OrvaneRSLoadoutEnvelope, std::string>;

// A loadout is a few hundred bytes; anything past this is refused unread.
inline constexpr std::int64_t maximumFileSize = 1024 * 1024;

inline constexpr std::string_view tooLargeMessage = "This file is too large to be an Orvane RS loadout.";
inline constexpr std::string_view unreadableMessage =
    "This file is not an Orvane RS loadout: its text is not JSON, or it is damaged.";
inline constexpr std::string_view incompleteMessage =
    "This file is not a complete Orvane RS loadout: some of its details are missing or unreadable.";
inline constexpr std::string_view openMessage = "Choose an Orvane RS DPS loadout";
inline constexpr std::string_view fileTypeFilter = "JSON (*.json)";

// Decodes the bytes; every refusal becomes its description.
Outcome decode(std::string_view bytes);

}  // namespace LoadoutImportFile

}  // namespace orvane
