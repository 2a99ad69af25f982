#pragma once

#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// Evidence texts: compact JSON objects with sorted keys, written only by the
// JSON library so telemetry text can never change their shape.
class MistakeEvidence {
public:
    enum class Slash { keep, escape };

    // "{}" when the object cannot be written (text that is not UTF-8).
    static std::string encode(const Json& object, Slash slash = Slash::keep);
};

}  // namespace orvane
