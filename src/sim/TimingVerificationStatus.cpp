/*
 * Maps timing statuses to their stored texts and back. The texts are spelled out in rawValue, and
 * parsing compares against its results, so the two directions agree; the strict reader adds an
 * error that names the key.
 */
#include "sim/TimingVerificationStatus.h"

#include <string>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

std::string_view rawValue(TimingVerificationStatus status) {
    return status == TimingVerificationStatus::wikiVerified ? "wiki-verified" : "observation-pending";
}

std::optional<TimingVerificationStatus> timingVerificationStatusFromRaw(std::string_view raw) {
    // A new status must be added to this list as well as to rawValue, or its text will not be
    // recognised.
    for (auto status : {TimingVerificationStatus::wikiVerified, TimingVerificationStatus::observationPending}) {
        if (rawValue(status) == raw) {
            return status;
        }
    }
    return std::nullopt;
}

TimingVerificationStatus requireTimingVerificationStatus(const Json& object, std::string_view key) {
    const auto status = timingVerificationStatusFromRaw(json::requireString(object, key));
    if (!status) {
        throw JsonDecodingError(std::string(key), "expected \"wiki-verified\" or \"observation-pending\"");
    }
    return *status;
}

}  // namespace orvane
