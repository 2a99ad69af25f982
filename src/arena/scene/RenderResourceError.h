#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// Mesh or texture data that cannot be made into a render resource.
class RenderResourceError : public std::runtime_error {
public:
    explicit RenderResourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orvane
