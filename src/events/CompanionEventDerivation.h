#pragma once

#include <string_view>

#include "events/DerivedEventWrites.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// The derivation of Orvane Connect progression events from their "data" object.
class CompanionEventDerivation {
public:
    // Whether the upper-case type is one of the companion's own types.
    static bool handles(std::string_view type);
    static DerivedEventWrites derive(std::string_view type, const Json& data);
};

}  // namespace orvane
