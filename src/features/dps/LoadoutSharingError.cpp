/*
 * Pairs each kind of refusal with its finished sentence; the constructor is private, so new errors
 * start in these factories, and LoadoutImportFile::decode passes what() on as the player's
 * message.
 */
#include "features/dps/LoadoutSharingError.h"

namespace orvane {

LoadoutSharingError LoadoutSharingError::invalidFormat(std::string message) { return {Kind::invalidFormat, message}; }

LoadoutSharingError LoadoutSharingError::unsupportedVersion(std::int64_t version) {
    return {Kind::unsupportedVersion,
            "This loadout uses format version " + std::to_string(version) + ", which Orvane RS does not support yet."};
}

LoadoutSharingError LoadoutSharingError::unknownStyle(const std::string& style) {
    return {Kind::unknownStyle, "Unknown combat style \"" + style + "\"."};
}

// LoadoutSharing::preview shows the same sentence for an envelope without a loadout, so change
// both together.
LoadoutSharingError LoadoutSharingError::missingPayload() {
    return {Kind::missingPayload, "The file is missing a DPS loadout definition."};
}

LoadoutSharingError LoadoutSharingError::personalDataRejected() {
    return {Kind::personalDataRejected, "Loadouts cannot include profile IDs, RSNs, or personal progress."};
}

}  // namespace orvane
