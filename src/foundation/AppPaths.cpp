/*
 * Works out per-user locations from the environment and falls back to the home folder. Each lookup
 * tries its sources in a fixed order and returns the first usable one, or nothing when even the
 * home folder is unknown. Paths are only computed; no folder is created or checked for existence.
 */
#include "foundation/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace orvane {

namespace {

constexpr const char* kFolderName = "OrvaneRS";

// Unset, empty and relative values all count as absent, so callers move on to their next source.
std::optional<std::filesystem::path> absoluteEnvironmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    // The XDG rules ignore relative paths.
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::filesystem::path> AppPaths::homeDirectory() {
    if (auto home = absoluteEnvironmentPath("HOME")) {
        return home;
    }
    // The user database answers when HOME is unusable. The text is copied into a path at once
    // because getpwuid's result belongs to the C library.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir) {
        return std::filesystem::path(entry->pw_dir);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::dataDirectory(
    const std::optional<std::filesystem::path>& overrideDirectory) {
    // The two explicit choices may be relative to the working directory and get no folder name
    // appended: "data" given in /srv means /srv/data, whereas XDG_DATA_HOME=/srv means
    // /srv/OrvaneRS.
    if (overrideDirectory && !overrideDirectory->empty()) {
        return std::filesystem::absolute(*overrideDirectory);
    }
    if (const char* value = std::getenv("ORVANE_DATA_DIR"); value != nullptr && *value != '\0') {
        return std::filesystem::absolute(value);
    }
    if (auto dataHome = absoluteEnvironmentPath("XDG_DATA_HOME")) {
        return *dataHome / kFolderName;
    }
    if (auto home = homeDirectory()) {
        return *home / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::configDirectory() {
    if (auto configHome = absoluteEnvironmentPath("XDG_CONFIG_HOME")) {
        return *configHome / kFolderName;
    }
    if (auto home = homeDirectory()) {
        return *home / ".config" / kFolderName;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::cacheDirectory() {
    if (auto cacheHome = absoluteEnvironmentPath("XDG_CACHE_HOME")) {
        return *cacheHome / kFolderName;
    }
    if (auto home = homeDirectory()) {
        return *home / ".cache" / kFolderName;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::companionJournalFile() {
    if (auto home = homeDirectory()) {
        return *home / ".runelite" / "orvane-rs" / "events.ndjson";
    }
    return std::nullopt;
}

}  // namespace orvane
