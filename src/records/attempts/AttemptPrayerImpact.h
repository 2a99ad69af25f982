/*
 * Plain data for one judged attack, tied to its attempt and event by id. Equality covers every
 * field including id, so two rows with the same judgement but different ids are not equal.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One attack judged against the protection prayer in use.
struct AttemptPrayerImpact {
    std::string id;
    std::string attemptID;
    std::string eventID;
    Instant occurredAt;
    std::optional<std::int64_t> wave;
    std::string source;
    std::optional<std::string> attackStyle;
    std::optional<std::string> expectedPrayer;
    std::optional<std::string> activePrayer;
    bool correct = false;

    friend bool operator==(const AttemptPrayerImpact&, const AttemptPrayerImpact&) = default;
};

}  // namespace orvane
