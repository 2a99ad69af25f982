#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Encodes every byte except the unreserved ASCII letters, digits and "-._~",
// so a value cannot add query items, a fragment or a "+" read as a space.
std::string percentEncodedQueryValue(std::string_view value);

}  // namespace orvane
