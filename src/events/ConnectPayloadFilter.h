#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "events/ConnectCategoryPermissions.h"

namespace orvane {

// Applies the user's category switches to one Orvane Connect payload.
class ConnectPayloadFilter {
public:
    // The payload to split and store, rewritten as compact JSON with sorted
    // keys; nothing when the whole payload is to be dropped (unreadable, or
    // no event of an allowed category left).
    static std::optional<std::string> filter(std::string_view payloadJSON,
                                             const ConnectCategoryPermissions& permissions);

    // Why a readable payload holds nothing to store whatever the switches
    // (no event, or none of a known category), in the player's words;
    // nothing when it holds an event or is not a readable JSON object.
    static std::optional<std::string> shapeFault(std::string_view payloadJSON);
};

}  // namespace orvane
