#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/attempts/AttemptSplit.h"

namespace orvane {

// The latest time mark of the waves up to and including `toWave`: where an
// attempt stood when a section ended. None when no such wave has a time.
std::optional<std::int64_t> elapsedThroughWave(const std::vector<AttemptSplit>& splits, std::int64_t toWave);

}  // namespace orvane
