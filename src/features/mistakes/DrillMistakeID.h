#pragma once

#include <string_view>

#include "foundation/Uuid.h"

namespace orvane {

// Name-based event ids: the first 16 bytes of the key's SHA-256 with the
// version-5 and RFC 4122 variant bits set. No namespace is hashed in.
class DrillMistakeID {
public:
    static Uuid make(std::string_view key);
};

}  // namespace orvane
