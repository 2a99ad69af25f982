#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// A file size as people read it, in decimal units (1 KB is 1,000 bytes):
// "Zero KB", "N bytes" below a thousand, whole kilobytes, megabytes with one
// decimal, gigabytes with two. Rounded to nearest; a value that rounds up to
// a thousand of one unit is written in the next. Independent of the locale,
// so the text pasted into a support request reads the same everywhere.
std::string formatByteCount(std::int64_t bytes);

}  // namespace orvane
