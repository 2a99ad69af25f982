/*
 * Builds the errors for refused template files, each pairing a kind that callers can branch on
 * with a finished sentence for the player.
 */
#include "features/goals/TemplateSharingError.h"

namespace orvane {

TemplateSharingError TemplateSharingError::invalidFormat(const std::string& message) {
    return {Kind::invalidFormat, message};
}

// The version goes into the text only; the error has no field for it, so callers can't read the
// number back from `kind()`.
TemplateSharingError TemplateSharingError::unsupportedVersion(std::int64_t version) {
    return {Kind::unsupportedVersion,
            "This template uses format version " + std::to_string(version) + ", which Orvane RS does not support yet."};
}

TemplateSharingError TemplateSharingError::missingPayload() {
    return {Kind::missingPayload, "The file is missing a routine or goal definition."};
}

TemplateSharingError TemplateSharingError::personalDataRejected() {
    return {Kind::personalDataRejected, "Templates cannot include profile IDs, RSNs, or personal progress."};
}

TemplateSharingError TemplateSharingError::tooLarge() {
    return {Kind::tooLarge, "Template files are limited to 1 MiB."};
}

}  // namespace orvane
