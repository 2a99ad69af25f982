#pragma once

#include <filesystem>
#include <optional>

namespace orvane::contentbuild {

// Writes a complete content pack to `file` (which must not exist): every
// table, the search index, attributions and metadata, then VACUUMs it.
// Public game data is read from `sources` when given.
void buildContentPack(const std::optional<std::filesystem::path>& sources, const std::filesystem::path& contentFolder,
                      const std::filesystem::path& file);

}  // namespace orvane::contentbuild
