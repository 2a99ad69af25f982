/*
 * Builds the probe's errors, each with a kind, the offending text as payload and a full sentence
 * for what(). The constructor is private, so new errors come from the four factories, which keep
 * kind, payload and wording matched.
 */
#include "features/dps/DpsProbeError.h"

#include <fmt/format.h>

namespace orvane {

DpsProbeError::DpsProbeError(Kind kind, std::string payload, const std::string& description)
    : std::runtime_error(description), kind_(kind), payload_(std::move(payload)) {}

DpsProbeError DpsProbeError::invalidRequest(const std::string& problem) {
    return {Kind::invalidRequest, problem, "Invalid request: " + problem};
}

// The payload is the slot, and the item id appears only in the text: slot "weapon" with id 4151
// reads "No item stats for item 4151 in slot weapon".
DpsProbeError DpsProbeError::unknownItem(const std::string& slot, std::int64_t itemID) {
    return {Kind::unknownItem, slot, fmt::format("No item stats for item {} in slot {}", itemID, slot)};
}

DpsProbeError DpsProbeError::unknownMonster(const std::string& monster) {
    return {Kind::unknownMonster, monster, "No monster stats for \"" + monster + "\""};
}

DpsProbeError DpsProbeError::unknownSpell(const std::string& slug) {
    return {Kind::unknownSpell, slug, "No spell with slug \"" + slug + "\""};
}

}  // namespace orvane
