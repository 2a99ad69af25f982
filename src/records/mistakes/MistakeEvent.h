#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/Uuid.h"

namespace orvane {

// One mistake a detector found in a recorded attempt (attemptID set) or in a
// practice drill (simResultID set).
struct MistakeEvent {
    Uuid id{Uuid::Bytes{}};
    std::string profileID;
    std::string kindID;
    std::optional<std::string> attemptID;
    std::optional<std::string> simResultID;
    std::optional<std::string> encounterSlug;
    std::optional<std::int64_t> wave;
    std::optional<std::int64_t> tick;
    Instant at;
    std::string evidenceJSON;  // the detector's evidence, as JSON text
    std::int64_t detectorVersion = 0;

    friend bool operator==(const MistakeEvent&, const MistakeEvent&) = default;
};

}  // namespace orvane
