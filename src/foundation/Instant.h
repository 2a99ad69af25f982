#pragma once

#include <chrono>

namespace orvane {

// A point in time. Every instant in the application is a system-clock time point.
using Instant = std::chrono::system_clock::time_point;

}  // namespace orvane
