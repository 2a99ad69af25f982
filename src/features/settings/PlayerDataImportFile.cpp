#include "features/settings/PlayerDataImportFile.h"

#include <exception>
#include <fstream>
#include <system_error>

#include "storage/player/PlayerDataImporter.h"

namespace orvane {

namespace {

const std::string importFailedPrefix = "Import failed: ";

}  // namespace

std::variant<PlayerDataExportEnvelope, std::string> PlayerDataImportFile::read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return importFailedPrefix + "The file could not be read: " + error.message() + ".";
    }
    if (size > kMaximumBytes) {
        return importFailedPrefix + "The file is larger than 256 MiB.";
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return importFailedPrefix + "The file could not be opened.";
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // Bounded even when the file grew since its size was read.
    std::string chunk(1 << 20, '\0');
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(stream.gcount());
        if (bytes.size() + got > kMaximumBytes) {
            return importFailedPrefix + "The file is larger than 256 MiB.";
        }
        bytes.append(chunk.data(), got);
    }
    if (stream.bad()) {
        return importFailedPrefix + "The file could not be read.";
    }
    try {
        return PlayerDataImporter::decode(bytes);
    } catch (const std::exception& failure) {
        return importFailedPrefix + failure.what();
    }
}

}  // namespace orvane
