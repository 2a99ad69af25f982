#pragma once

#include <string>

namespace orvane {

// The countdown text of the tray title: "mm:ss" under an hour, "Hh MMm" above.
std::string formatMenuBarCountdown(double seconds);

}  // namespace orvane
