#pragma once

#include <optional>
#include <string>

namespace orvane {

// The Goals page's texts while the profile has no goals.
class GoalsEmptyStateText {
public:
    static constexpr const char* title = "No goals yet";

    // Names the profile the goals would belong to; without one it names nobody.
    static std::string message(const std::optional<std::string>& profileName);
};

}  // namespace orvane
