#pragma once

#include <functional>

namespace orvane {

// Ctrl+Alt+E toggles the mini panel from any application. On X11 only that
// one combination is grabbed (with its Caps and Num Lock variants); no other
// key press ever reaches the application through it. Wayland offers no
// global grab, so there only the in-application shortcut works.
class GlobalHotKeyMonitor {
public:
    enum class Status {
        notInstalled,
        installed,
        // The session is not X11 (Wayland, offscreen).
        unavailableWithoutX11,
        // Another client holds the combination.
        grabRefused,
    };

    // Installs once per process; a later call keeps the first action.
    static Status install(std::function<void()> toggle);
    static Status status();
    // The status as a sentence for diagnostics.
    static const char* statusText(Status status);
};

}  // namespace orvane
