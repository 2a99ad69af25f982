#pragma once

#include <nlohmann/json.hpp>

namespace orvane {

// Object keys of this type are kept sorted, so compact dumps are canonical.
using Json = nlohmann::json;

}  // namespace orvane
