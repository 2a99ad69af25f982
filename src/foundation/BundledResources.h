#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane {

// The application's bundled resources as the model looks them up.
class BundledResources {
public:
    virtual ~BundledResources() = default;

    // The resource's file, or nothing when it is not there.
    virtual std::optional<std::filesystem::path> find(std::string_view name) const = 0;
    // Where the resource was expected, for messages.
    virtual std::filesystem::path expectedLocation(std::string_view name) const = 0;
};

}  // namespace orvane
