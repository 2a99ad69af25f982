/*
 * Builds an ordered list of folders and returns the first match in it, rebuilding the list on each
 * lookup.
 */
#include "foundation/ResourceLocator.h"

#include <cstdlib>
#include <system_error>

namespace orvane {

std::vector<std::filesystem::path> ResourceLocator::searchRoots() {
    std::vector<std::filesystem::path> roots;
    // A variable set to nothing counts as unset; an empty root would make lookups relative to the
    // working directory.
    if (const char* value = std::getenv("ORVANE_RESOURCES"); value != nullptr && *value != '\0') {
        roots.emplace_back(value);
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, this root is left out and the others still serve.
    if (!error) {
        roots.push_back(executable.parent_path() / "resources");
    }
#ifdef ORVANE_BUILD_RESOURCES_DIR
    roots.emplace_back(ORVANE_BUILD_RESOURCES_DIR);
#endif
    return roots;
}

std::optional<std::filesystem::path> ResourceLocator::find(std::string_view relativePath) {
    for (const auto& root : searchRoots()) {
        auto candidate = root / relativePath;
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
