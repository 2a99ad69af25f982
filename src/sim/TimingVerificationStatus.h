#pragma once

#include <optional>
#include <string_view>

#include "foundation/JsonFwd.h"

namespace orvane {

// How far a timing value is confirmed, stored as "wiki-verified" or "observation-pending".
enum class TimingVerificationStatus { wikiVerified, observationPending };

std::string_view rawValue(TimingVerificationStatus status);
// Exactly one of the two texts, case-sensitive.
std::optional<TimingVerificationStatus> timingVerificationStatusFromRaw(std::string_view raw);
// The status under a key; any other text is a JsonDecodingError.
TimingVerificationStatus requireTimingVerificationStatus(const Json& object, std::string_view key);

}  // namespace orvane
