#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/JsonFwd.h"

namespace orvane {

// The first of the keys whose value is a non-empty string (unchanged) or a
// number (its decimal text; true and false read as 1 and 0). Nothing when
// the object is absent or no key yields a value.
std::optional<std::string> headerText(const Json* object, std::initializer_list<std::string_view> keys);

}  // namespace orvane
