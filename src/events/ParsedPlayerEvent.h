#pragma once

#include <optional>
#include <string>

namespace orvane {

// The header facts of one payload that the store needs before anything else.
struct ParsedPlayerEvent {
    std::string externalID;
    std::optional<std::string> type;  // upper case
    std::optional<std::string> rsn;   // as received
    bool hasParseError = false;

    friend bool operator==(const ParsedPlayerEvent&, const ParsedPlayerEvent&) = default;
};

}  // namespace orvane
