/*
 * Grabs a key combination on the X11 root window and calls back when it is pressed. Installing
 * turns the keysym into keycodes, grabs each with every modifier set, and then places a filter in
 * Qt's native event stream that recognises those keys. The grabs and the filter live and end
 * together in one object owned by the hot key. A failure leaves no grab behind and is reported
 * through the status.
 */
#include "platform/desktop/X11GlobalHotKey.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GlobalHotKeyMatch.h"

namespace orvane {

namespace {

// Sees only the grabbed key's events on the root window; everything else
// passes untouched.
class HotKeyFilter : public QAbstractNativeEventFilter {
public:
    HotKeyFilter(xcb_window_t root, std::vector<xcb_keycode_t> keycodes, GlobalHotKeyCombination combination,
                 std::function<void()> pressed)
        : root_(root), keycodes_(std::move(keycodes)), combination_(combination), pressed_(std::move(pressed)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client; clearing it makes 0x82 compare as 2, a
        // key press.
        const auto type = static_cast<std::uint8_t>(event->response_type & ~0x80);
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            return false;
        }
        // Press and release events share one layout in xcb, so this cast serves both.
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        // The event must belong to the root window, carry a grabbed keycode and match the
        // modifiers; otherwise Qt handles it as usual.
        if (key->event != root_ || std::find(keycodes_.begin(), keycodes_.end(), key->detail) == keycodes_.end() ||
            !GlobalHotKeyMatch::matches(combination_, combination_.keysym, key->state)) {
            return false;
        }
        if (type == XCB_KEY_PRESS && pressed_) {
            pressed_();
        }
        // The release is consumed as well as the press, though only the press runs the callback.
        return true;
    }

private:
    xcb_window_t root_;
    std::vector<xcb_keycode_t> keycodes_;
    GlobalHotKeyCombination combination_;
    std::function<void()> pressed_;
};

// Null when there is no QGuiApplication or when it runs on a platform other than X11. The
// connection belongs to Qt and must not be closed here.
xcb_connection_t* currentConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The keycodes that type the keysym unshifted on the current layout.
std::vector<xcb_keycode_t> keycodesFor(xcb_connection_t* connection, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto first = setup->min_keycode;
    // Both ends of the range count: keycodes 8 to 255 make 248.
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
        // Looks at the plain and the shifted column only. The table is flat: with 7 keysyms per
        // keycode and a first keycode of 8, i = 30 reads entries 210 and 211 for keycode 38.
        for (int column = 0; column < std::min(perKeycode, 2); ++column) {
            if (keysyms[i * perKeycode + column] == keysym) {
                result.push_back(static_cast<xcb_keycode_t>(first + i));
                // Stops at the first match so that a keycode with the keysym in both columns is
                // listed once.
                break;
            }
        }
    }
    return result;
}

}  // namespace

// The keys held on the root window and the filter that takes their events.
class X11GlobalHotKey::Grab {
public:
    Grab(xcb_connection_t* connection, xcb_window_t root, std::vector<std::pair<xcb_keycode_t, std::uint16_t>> keys,
         std::unique_ptr<HotKeyFilter> filter)
        : connection_(connection), root_(root), keys_(std::move(keys)), filter_(std::move(filter)) {
        qGuiApp->installNativeEventFilter(filter_.get());
    }

    ~Grab() {
        // Once the application (and with it the connection) is gone, so is the grab.
        if (currentConnection() != connection_) {
            return;
        }
        qGuiApp->removeNativeEventFilter(filter_.get());
        release(connection_, root_, keys_);
    }

    static void release(xcb_connection_t* connection, xcb_window_t root,
                        const std::vector<std::pair<xcb_keycode_t, std::uint16_t>>& keys) {
        for (const auto& [keycode, modifiers] : keys) {
            xcb_ungrab_key(connection, keycode, root, modifiers);
        }
        // Ungrab requests wait in xcb's output buffer until flushed.
        xcb_flush(connection);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::vector<std::pair<xcb_keycode_t, std::uint16_t>> keys_;
    std::unique_ptr<HotKeyFilter> filter_;
};

X11GlobalHotKey::X11GlobalHotKey() = default;

X11GlobalHotKey::~X11GlobalHotKey() = default;

// All or nothing: one refused pair undoes the others. Only an installed key returns early, so a
// call after a failure tries again from the start.
X11GlobalHotKey::Status X11GlobalHotKey::install(const GlobalHotKeyCombination& combination,
                                                 std::function<void()> pressed) {
    if (status_ == Status::installed) {
        return status_;
    }
    xcb_connection_t* connection = currentConnection();
    if (!connection) {
        status_ = Status::unavailableWithoutX11;
        return status_;
    }
    // Uses the root window of the display's first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto keycodes = keycodesFor(connection, combination.keysym);
    // A keysym absent from the current layout leaves nothing to grab and counts as refused.
    bool refused = keycodes.empty();
    std::vector<std::pair<xcb_keycode_t, std::uint16_t>> grabbed;
    for (const auto keycode : keycodes) {
        for (const auto modifiers : GlobalHotKeyMatch::grabModifierSets(combination)) {
            // Events go to the root window, never to the focused window, so
            // a press is seen exactly once.
            const auto cookie =
                xcb_grab_key_checked(connection, 0, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // Waits for the server's answer to this one grab. Null means success; an error is
            // allocated for the caller and has to be freed. Another client already holding the
            // combination is the usual cause.
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                std::free(error);
                refused = true;
            } else {
                grabbed.emplace_back(keycode, modifiers);
            }
        }
    }
    if (refused) {
        // Gives back the pairs that did succeed, which would otherwise keep taking the key from
        // other programs with no filter to handle it.
        Grab::release(connection, root, grabbed);
        status_ = Status::grabRefused;
        return status_;
    }
    xcb_flush(connection);
    // From here the Grab object owns the pairs, and destroying it removes the filter and releases
    // them.
    grab_ = std::make_unique<Grab>(connection, root, std::move(grabbed),
                                   std::make_unique<HotKeyFilter>(root, keycodes, combination, std::move(pressed)));
    status_ = Status::installed;
    return status_;
}

}  // namespace orvane
