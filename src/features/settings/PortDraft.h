#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// What the listener's port field becomes when the player applies it: the
// canonical text of an accepted port and the port to store, or the stored
// port's text and nothing to store.
struct PortDraft {
    std::string text;
    std::optional<std::uint16_t> port;

    friend bool operator==(const PortDraft&, const PortDraft&) = default;
};

// Trims the draft, then accepts one decimal integer (optional sign) from 1 to 65535.
PortDraft parsePortDraft(std::string_view draft, std::uint16_t storedPort);

}  // namespace orvane
