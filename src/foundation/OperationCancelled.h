#pragma once

#include <stdexcept>

namespace orvane {

// A wait or request ended early because its caller asked it to stop.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled.") {}
};

}  // namespace orvane
