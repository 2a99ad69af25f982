#pragma once

#include <string>

namespace orvane {

namespace ToolDurationText {

// "2m 29s" under an hour, "1h 2m" from an hour, "—" for infinity or NaN;
// seconds rounded half away from zero.
std::string format(double seconds);

}  // namespace ToolDurationText

}  // namespace orvane
