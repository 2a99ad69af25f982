#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QImage>

#include "arena/scene/ArenaSpriteGroup.h"

namespace orvane {

enum class ArenaAssetAvailability { available, missing };

// The arena's interface sprites: "<root>/<group>/<name>.png", decoded once
// and kept; a sprite that failed to load is tried again on the next ask.
// GUI thread only.
class ArenaSpriteLibrary {
public:
    // The process-wide library over the bundled "ArenaAssets/ui".
    static ArenaSpriteLibrary& shared();

    // Touches nothing on disk.
    explicit ArenaSpriteLibrary(std::optional<std::filesystem::path> uiRoot);
    ArenaSpriteLibrary(const ArenaSpriteLibrary&) = delete;
    ArenaSpriteLibrary& operator=(const ArenaSpriteLibrary&) = delete;

    // Read from disk on every call: the root exists and is a folder.
    ArenaAssetAvailability availability() const;
    // `name` is the file's base name; one with "/" or NUL, or "." or "..", is
    // never looked up, so no name can reach outside the sprite root.
    std::optional<QImage> sprite(ArenaSpriteGroup group, std::string_view name);

    const std::optional<std::filesystem::path>& uiRoot() const { return uiRoot_; }
    static bool isPlainSpriteName(std::string_view name);

private:
    std::optional<std::filesystem::path> uiRoot_;
    std::unordered_map<std::string, QImage> cache_;
};

}  // namespace orvane
