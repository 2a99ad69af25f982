#pragma once

#include <filesystem>
#include <optional>

namespace orvane {

// Where the application keeps its files on this machine.
class AppPaths {
public:
    // The application data folder: an explicit override (--data-dir), then
    // $ORVANE_DATA_DIR, then $XDG_DATA_HOME/OrvaneRS, then ~/.local/share/OrvaneRS.
    // Nothing when no home folder can be found.
    static std::optional<std::filesystem::path> dataDirectory(
        const std::optional<std::filesystem::path>& overrideDirectory = std::nullopt);

    // The folder of user preferences: $XDG_CONFIG_HOME/OrvaneRS or ~/.config/OrvaneRS.
    static std::optional<std::filesystem::path> configDirectory();

    // The folder of files that can be fetched again: $XDG_CACHE_HOME/OrvaneRS
    // or ~/.cache/OrvaneRS. Not created here.
    static std::optional<std::filesystem::path> cacheDirectory();

    // The companion plug-in's journal: ~/.runelite/orvane-rs/events.ndjson.
    static std::optional<std::filesystem::path> companionJournalFile();

    static std::optional<std::filesystem::path> homeDirectory();
};

}  // namespace orvane
