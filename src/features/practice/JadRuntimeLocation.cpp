/*
 * Finds the bundled page folder and accepts it only when its index.html is a regular file.
 */
#include "features/practice/JadRuntimeLocation.h"

#include <system_error>

#include "foundation/ResourceLocator.h"

namespace orvane::JadRuntimeLocation {

std::optional<std::filesystem::path> bundledFolder() { return usableFolder(ResourceLocator::find("JadRuntime")); }

std::optional<std::filesystem::path> usableFolder(const std::optional<std::filesystem::path>& folder) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so it ends as
    // no folder.
    if (!folder || !std::filesystem::is_regular_file(*folder / "index.html", error)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace orvane::JadRuntimeLocation
