#pragma once

#include <functional>

#include "platform/GlobalHotKeyCombination.h"

namespace orvane {

// A key combination the desktop reports from any application.
class GlobalHotKey {
public:
    enum class Status {
        notInstalled,
        installed,
        // The session is not X11 (Wayland, offscreen): there is no global grab.
        unavailableWithoutX11,
        // Another client holds the combination.
        grabRefused,
    };

    virtual ~GlobalHotKey() = default;

    // Asks the desktop for the combination; once installed, every press
    // calls `pressed` on the GUI thread. Installs once: a later call returns
    // the status and keeps the first combination and action.
    virtual Status install(const GlobalHotKeyCombination& combination, std::function<void()> pressed) = 0;
    virtual Status status() const = 0;
};

}  // namespace orvane
