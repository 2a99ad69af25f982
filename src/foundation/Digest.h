#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Lower-case hexadecimal digests of bytes.
std::string sha256Hex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);

}  // namespace orvane
