#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvane {

// Object keys of this type are kept sorted, so compact dumps are canonical.
// Headers that only name Json in declarations include this one; sources that
// build or read values include foundation/Json.h.
using Json = nlohmann::json;

}  // namespace orvane
