#pragma once

#include <string>

namespace orvane {

// The block shown instead of method panels.
struct XPToTargetEmptyState {
    std::string title;
    std::string message;

    friend bool operator==(const XPToTargetEmptyState&, const XPToTargetEmptyState&) = default;
};

}  // namespace orvane
