#pragma once

#include <string_view>

#include "foundation/Uuid.h"

namespace orvane {

// The id of an attempt's one event of a kind: "orvane.mistake.v1:" + kind +
// ":" + attempt, hashed like the drill ids (SHA-256, version-5 bits).
class DeterministicMistakeID {
public:
    static Uuid make(std::string_view kindID, std::string_view attemptID);
};

}  // namespace orvane
