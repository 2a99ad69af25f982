#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "events/DerivedEventWrites.h"

namespace orvane {

// Turns one plug-in event into the records it implies. Writes nothing and
// never fails: what the event does not imply is left out.
class PlayerEventDerivation {
public:
    // Slug of a combat-achievement task's display name to its content-pack id.
    using CATaskNameMap = std::map<std::string, std::string, std::less<>>;

    static DerivedEventWrites derive(const std::optional<std::string>& type, std::string_view payloadJSON,
                                     const CATaskNameMap& caTaskNameMap);
    static DerivedEventWrites derive(const std::optional<std::string>& type, std::string_view payloadJSON);
};

}  // namespace orvane
