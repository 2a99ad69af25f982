#pragma once

#include <functional>

#include "platform/GlobalHotKey.h"

namespace orvane {

// Ctrl+Alt+E toggles the mini panel from any application, through the
// desktop's global hot key. Where there is none (Wayland, offscreen) or
// another client holds it, only the in-application shortcut works.
class GlobalHotKeyMonitor {
public:
    using Status = GlobalHotKey::Status;

    // Installs Ctrl+Alt+E on the session's hot key, once per process (the
    // grab is the display's); a later call keeps the first action.
    static Status install(std::function<void()> toggle);
    // The same over a given hot key.
    static Status install(GlobalHotKey& hotKey, std::function<void()> toggle);
    // The session's hot key's status.
    static Status status();
    // The status as a sentence for diagnostics.
    static const char* statusText(Status status);
};

}  // namespace orvane
