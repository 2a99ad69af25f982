#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace orvane {

// The application's sparse diagnostic log: one line per call, tagged with the
// application id, a level and a category; on standard error until the entry
// has called `startFile`, then in a size-capped file, and on standard error
// as well only while `mirrorToStandardError` is on (`--verbose`).
// A failure that is handled without reaching the user still leaves one line
// here. Never pass tokens, webhook URLs or other secrets; ingest path tokens
// are redacted anyway as a second line of defence, and so are the player
// names the model registers.
//
// The log is the one process-wide sink: a diagnostic line must be writable
// from any layer and thread without threading a logger through every call.
class AppLog {
public:
    static constexpr std::string_view kFileName = "orvane-rs.log";
    static constexpr std::uintmax_t kFileCapacityBytes = 1024 * 1024;

    static void info(std::string_view category, std::string_view message);
    static void warning(std::string_view category, std::string_view message);
    static void error(std::string_view category, std::string_view message);

    // Also writes every later line to `<folder>/orvane-rs.log`, rotated to one
    // previous file past `capacityBytes`. Returns false, saying why on standard
    // error, when the file cannot be opened; lines then go to standard error only.
    static bool startFile(const std::filesystem::path& folder, std::uintmax_t capacityBytes = kFileCapacityBytes);
    static void stopFile();
    // Whether lines also go to standard error while a file is open (default on).
    static void mirrorToStandardError(bool mirror);
    static bool isMirroringToStandardError();
    // From any thread: every later line carries "<player>" where `name` (a
    // profile's RSN or name, a name seen in an event) would stand, matched as
    // the game matches names.
    static void redactPlayerName(std::string_view name);
};

}  // namespace orvane
