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

    // An envelope, or "Import failed: <description>".
    static std::variant<PlayerDataExportEnvelope, std::string> read(const std::filesystem::path& path);
};

}  // namespace orvane
