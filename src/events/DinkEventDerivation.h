#pragma once

#include <string_view>

#include "events/DerivedEventWrites.h"
#include "events/PlayerEventDerivation.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// The derivation of Dink notifications from their "extra" object.
class DinkEventDerivation {
public:
    static DerivedEventWrites derive(std::string_view type, const Json& extra,
                                     const PlayerEventDerivation::CATaskNameMap& caTaskNameMap);
};

}  // namespace orvane
