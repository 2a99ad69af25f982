#pragma once

#include <string>

namespace orvane {

// What one desktop notification shows: a plain summary and a body.
struct DesktopNotification {
    std::string title;
    std::string body;

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

}  // namespace orvane
