/*
 * Answers resource lookups through ResourceLocator, accepting regular files only.
 */
#include "foundation/LocatedBundledResources.h"

#include "foundation/ResourceLocator.h"

namespace orvane {

std::optional<std::filesystem::path> LocatedBundledResources::find(std::string_view name) const {
    auto found = ResourceLocator::find(name);
    // The locator also matches folders; when its first match is one, the answer is nothing and no
    // later root is tried.
    if (found && std::filesystem::is_regular_file(*found)) {
        return found;
    }
    return std::nullopt;
}

std::filesystem::path LocatedBundledResources::expectedLocation(std::string_view name) const {
    const auto roots = ResourceLocator::searchRoots();
    return roots.empty() ? std::filesystem::path(name) : roots.front() / name;
}

}  // namespace orvane
