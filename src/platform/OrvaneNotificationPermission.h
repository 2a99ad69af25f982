#pragma once

namespace orvane {

// Whether the user lets the application post notifications.
enum class OrvaneNotificationPermission { notRequested, allowed, denied };

}  // namespace orvane
