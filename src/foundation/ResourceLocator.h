#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Finds bundled resources by name: $ORVANE_RESOURCES, then "resources" next
// to the executable, then the build folder's resources (for tests and tools
// run in place, whose executables live elsewhere in the build).
class ResourceLocator {
public:
    static std::vector<std::filesystem::path> searchRoots();

    // The first existing file or folder with this relative path, or nothing.
    static std::optional<std::filesystem::path> find(std::string_view relativePath);
};

}  // namespace orvane
