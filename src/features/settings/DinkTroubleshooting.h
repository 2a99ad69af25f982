#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// The rows of the Dink panel's troubleshooting list, title then value.
class DinkTroubleshooting {
public:
    // The port the listener uses until the player picks another.
    static std::uint16_t defaultPort();
    // "Last event" is present only when an event arrived in this run.
    static std::vector<std::pair<std::string, std::string>> rows(bool isListening, std::uint16_t port,
                                                                 const std::optional<std::string>& lastError,
                                                                 const std::optional<std::string>& lastEventText);

    DinkTroubleshooting() = delete;
};

}  // namespace orvane
