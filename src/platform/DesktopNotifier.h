#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/DesktopNotification.h"
#include "platform/OrvaneNotificationPermission.h"

namespace orvane {

// The desktop's notification service: it shows and closes notifications now
// and keeps nothing for later. Handles are the service's own ids.
class DesktopNotifier {
public:
    using Handle = std::uint32_t;
    using Shown = std::function<void(std::optional<Handle>)>;

    virtual ~DesktopNotifier() = default;

    // `allowed` when a service answers, `denied` when none does. May wait a
    // bounded time for the answer: never call it on the GUI thread.
    virtual OrvaneNotificationPermission availability() = 0;

    // Shows the notification, in place of `replaces` while that one is still
    // shown; `shown` later receives its handle, or none when it failed.
    virtual void show(const DesktopNotification& notification, std::optional<Handle> replaces, Shown shown) = 0;
    virtual void close(Handle handle) = 0;

    // Told when the service closed a notification (expired, dismissed, or
    // closed by us); its handle is no longer valid.
    std::function<void(Handle)> onClosed;
};

}  // namespace orvane
