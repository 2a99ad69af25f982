#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "records/export/PlayerDataExportEnvelope.h"

namespace orvane {

// Reads a chosen player record export for the Settings page: the decoded
// envelope, or the status line saying why it could not be read.
class PlayerDataImportFile {
public:
    // The file is read whole; anything larger is refused before reading.
    static constexpr std::uintmax_t kMaximumBytes = 256ull * 1024 * 1024;
    // Bounds checked on the text before it is decoded, so that a crafted
    // file can neither exhaust the stack nor take gigabytes as a tree: an
    // export nests a dozen levels, and a decoded value costs some tens of bytes.
    static constexpr int kMaximumNesting = 64;
    static constexpr std::uint64_t kMaximumValues = 4'000'000;

    // An envelope, or "Import failed: <description>" in the player's words.
    // Pure: safe to run off the window's thread.
    static std::variant<PlayerDataExportEnvelope, std::string> read(const std::filesystem::path& path);
    // The same for bytes already read.
    static std::variant<PlayerDataExportEnvelope, std::string> decode(std::string_view bytes);
};

}  // namespace orvane
