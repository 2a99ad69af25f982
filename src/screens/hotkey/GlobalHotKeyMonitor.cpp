#include "screens/hotkey/GlobalHotKeyMonitor.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "features/hotkey/GlobalHotKeyMatch.h"

namespace orvane {

namespace {

// Sees only the grabbed key's events on the root window; everything else
// passes untouched.
class HotKeyFilter : public QAbstractNativeEventFilter {
public:
    HotKeyFilter(xcb_window_t root, std::vector<xcb_keycode_t> keycodes, std::function<void()> toggle)
        : root_(root), keycodes_(std::move(keycodes)), toggle_(std::move(toggle)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto type = static_cast<std::uint8_t>(event->response_type & ~0x80);
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            return false;
        }
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (key->event != root_ || std::find(keycodes_.begin(), keycodes_.end(), key->detail) == keycodes_.end() ||
            !GlobalHotKeyMatch::matches(GlobalHotKeyMatch::keysymLowerE, key->state)) {
            return false;
        }
        if (type == XCB_KEY_PRESS && toggle_) {
            toggle_();
        }
        return true;
    }

private:
    xcb_window_t root_;
    std::vector<xcb_keycode_t> keycodes_;
    std::function<void()> toggle_;
};

GlobalHotKeyMonitor::Status currentStatus = GlobalHotKeyMonitor::Status::notInstalled;
HotKeyFilter* installedFilter = nullptr;

// The keycodes that type a plain "e" on the current layout.
std::vector<xcb_keycode_t> keycodesForE(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto first = setup->min_keycode;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr),
        &std::free);
    std::vector<xcb_keycode_t> result;
    if (!reply) {
        return result;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perKeycode = reply->keysyms_per_keycode;
    for (int i = 0; i < count; ++i) {
        for (int column = 0; column < std::min(perKeycode, 2); ++column) {
            if (keysyms[i * perKeycode + column] == GlobalHotKeyMatch::keysymLowerE) {
                result.push_back(static_cast<xcb_keycode_t>(first + i));
                break;
            }
        }
    }
    return result;
}

}  // namespace

GlobalHotKeyMonitor::Status GlobalHotKeyMonitor::install(std::function<void()> toggle) {
    if (currentStatus == Status::installed) {
        return currentStatus;
    }
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        currentStatus = Status::unavailableWithoutX11;
        return currentStatus;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto keycodes = keycodesForE(connection);
    bool refused = keycodes.empty();
    std::vector<std::pair<xcb_keycode_t, std::uint16_t>> grabbed;
    for (const auto keycode : keycodes) {
        for (const auto modifiers : GlobalHotKeyMatch::grabModifierSets()) {
            // Events go to the root window, never to the focused window, so
            // a press is seen exactly once.
            const auto cookie = xcb_grab_key_checked(connection, 0, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                                                     XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                std::free(error);
                refused = true;
            } else {
                grabbed.emplace_back(keycode, modifiers);
            }
        }
    }
    if (refused) {
        for (const auto& [keycode, modifiers] : grabbed) {
            xcb_ungrab_key(connection, keycode, root, modifiers);
        }
        xcb_flush(connection);
        currentStatus = Status::grabRefused;
        return currentStatus;
    }
    xcb_flush(connection);
    // Lives as long as the process, like the grab.
    installedFilter = new HotKeyFilter(root, keycodes, std::move(toggle));
    qGuiApp->installNativeEventFilter(installedFilter);
    currentStatus = Status::installed;
    return currentStatus;
}

GlobalHotKeyMonitor::Status GlobalHotKeyMonitor::status() { return currentStatus; }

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
