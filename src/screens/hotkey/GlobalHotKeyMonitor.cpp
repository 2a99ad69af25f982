/*
 * Ties Ctrl+Alt+E to a hot key object that lives as long as the process. The one-argument
 * install() and status() both go through sessionHotKey(), so they speak of the same grab, while
 * the two-argument install() does the actual work over whichever hot key it is given.
 */
#include "screens/hotkey/GlobalHotKeyMonitor.h"

#include "platform/GlobalHotKeyMatch.h"
#include "platform/desktop/X11GlobalHotKey.h"

namespace orvane {

namespace {

// One per process, like the grab it holds.
X11GlobalHotKey& sessionHotKey() {
    static X11GlobalHotKey hotKey;
    return hotKey;
}

}  // namespace

GlobalHotKeyMonitor::Status GlobalHotKeyMonitor::install(std::function<void()> toggle) {
    return install(sessionHotKey(), std::move(toggle));
}

GlobalHotKeyMonitor::Status GlobalHotKeyMonitor::install(GlobalHotKey& hotKey, std::function<void()> toggle) {
    // An installed key ends the call here, so the new toggle is dropped. With another status, such
    // as after a refused grab, the call goes on and tries again.
    if (hotKey.status() == Status::installed) {
        return Status::installed;
    }
    return hotKey.install(GlobalHotKeyMatch::controlAltE, std::move(toggle));
}

GlobalHotKeyMonitor::Status GlobalHotKeyMonitor::status() { return sessionHotKey().status(); }

const char* GlobalHotKeyMonitor::statusText(Status status) {
    switch (status) {
        case Status::notInstalled:
            return "The global hot key is not installed.";
        case Status::installed:
            return "Ctrl+Alt+E toggles the mini panel from any application.";
        case Status::unavailableWithoutX11:
            return "The global hot key needs an X11 session; Ctrl+Alt+E works only inside Orvane RS.";
        case Status::grabRefused:
            return "Another application holds Ctrl+Alt+E; it works only inside Orvane RS.";
    }
    return "";
}

}  // namespace orvane
