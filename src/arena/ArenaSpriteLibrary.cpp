/*
 * Finds interface sprites on disk by group and name and keeps the decoded images in memory. A
 * request goes to the cache first, then through the name check, and only then to the file. The
 * shared library settles its root folder once, on first use.
 */
#include "arena/ArenaSpriteLibrary.h"

#include <system_error>

#include <QString>

#include "foundation/ResourceLocator.h"

namespace orvane {

namespace {

constexpr std::string_view spriteRootPath = "ArenaAssets/ui";

std::optional<std::filesystem::path> bundledSpriteRoot() {
    if (auto found = ResourceLocator::find(spriteRootPath)) {
        return found;
    }
    // Not there yet: keep the first place it would be found, so it can appear later.
    const auto roots = ResourceLocator::searchRoots();
    if (roots.empty()) {
        return std::nullopt;
    }
    return roots.front() / "ArenaAssets" / "ui";
}

}  // namespace

ArenaSpriteLibrary& ArenaSpriteLibrary::shared() {
    // The root is chosen on the first call and stays fixed for the process, even when it is the
    // fallback folder.
    static ArenaSpriteLibrary library(bundledSpriteRoot());
    return library;
}

ArenaSpriteLibrary::ArenaSpriteLibrary(std::optional<std::filesystem::path> uiRoot) : uiRoot_(std::move(uiRoot)) {}

ArenaAssetAvailability ArenaSpriteLibrary::availability() const {
    std::error_code error;
    // With the error code passed in, a folder that cannot be examined counts as missing instead of
    // throwing.
    return uiRoot_ && std::filesystem::is_directory(*uiRoot_, error) ? ArenaAssetAvailability::available
                                                                     : ArenaAssetAvailability::missing;
}

bool ArenaSpriteLibrary::isPlainSpriteName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<QImage> ArenaSpriteLibrary::sprite(ArenaSpriteGroup group, std::string_view name) {
    std::string key(folderName(group));
    key += '/';
    key += name;
    // Looking here before the name check is harmless: only names that passed it are ever stored.
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    if (!uiRoot_ || !isPlainSpriteName(name)) {
        return std::nullopt;
    }
    const std::filesystem::path file = *uiRoot_ / folderName(group) / (std::string(name) + ".png");
    QImage image;
    if (!image.load(QString::fromStdString(file.string()), "PNG")) {
        return std::nullopt;
    }
    // Reached only after a successful load, so a failure leaves no entry behind.
    cache_.emplace(std::move(key), image);
    return image;
}

}  // namespace orvane
