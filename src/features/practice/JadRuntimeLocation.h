#pragma once

#include <filesystem>
#include <optional>

namespace orvane {

// Where the Jad client page lives: the bundled "JadRuntime" folder, when it
// holds an "index.html". Looked up afresh on every call.
namespace JadRuntimeLocation {

std::optional<std::filesystem::path> bundledFolder();
// `folder` when it holds an "index.html", else nothing.
std::optional<std::filesystem::path> usableFolder(const std::optional<std::filesystem::path>& folder);

}  // namespace JadRuntimeLocation

}  // namespace orvane
