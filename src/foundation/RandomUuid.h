#pragma once

#include <string>

namespace orvane {

// A new random (version 4) UUID in lower-case canonical text form.
std::string randomUuidText();

}  // namespace orvane
