#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The notice posted when a reload brings in a new death.
class DeathNotice {
public:
    static constexpr std::string_view title = "You died";
    // An empty location is used as it is; only a missing one is "an unknown location".
    static std::string body(const std::optional<std::string>& location);

    DeathNotice() = delete;
};

}  // namespace orvane
