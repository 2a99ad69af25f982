#pragma once

#include <string>

#include "kit/ColorToken.h"

namespace orvane {

// The Dink panel's status line under its title: the switch wins over the
// listener's own state.
struct ListenerStatus {
    std::string text;
    std::string symbol;
    ColorToken color;

    static ListenerStatus of(bool listenerEnabled, bool isListening);

    friend bool operator==(const ListenerStatus&, const ListenerStatus&) = default;
};

}  // namespace orvane
