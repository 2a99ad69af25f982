#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/attempts/AttemptOutcome.h"

namespace orvane {

// One hand-logged attempt as the manual sheet hands it to the store.
struct ManualAttemptEntry {
    std::string encounterSlug;
    AttemptOutcome outcome = AttemptOutcome::death;
    std::optional<std::int64_t> deepestWave;
    std::optional<std::int64_t> durationSeconds;
    std::optional<std::string> notes;  // trimmed, absent when blank
    friend bool operator==(const ManualAttemptEntry&, const ManualAttemptEntry&) = default;
};

}  // namespace orvane
