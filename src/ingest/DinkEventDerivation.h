#pragma once

#include <string_view>

#include "foundation/Json.h"
#include "ingest/DerivedEventWrites.h"
#include "ingest/PlayerEventDerivation.h"

namespace orvane {

// The derivation of Dink notifications from their "extra" object.
class DinkEventDerivation {
public:
    static DerivedEventWrites derive(std::string_view type, const Json& extra,
                                     const PlayerEventDerivation::CATaskNameMap& caTaskNameMap);
};

}  // namespace orvane
