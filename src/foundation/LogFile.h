#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// An append-only text file whose size stays near a cap: when the next line
// would pass it, the file becomes "<name>.1" (replacing the older one) and a
// new file starts. The folder is kept 0700 and both files 0600, since log
// lines may name the player's accounts. Not thread-safe; `AppLog` serialises it.
class LogFile {
public:
    // Throws std::system_error when the folder or the file cannot be made.
    LogFile(std::filesystem::path folder, std::string_view fileName, std::uintmax_t capacityBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends `line` as given; throws std::system_error when it cannot be written.
    void append(std::string_view line);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path previousPath() const;

private:
    void open();
    void close();
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t capacityBytes_;
    std::uintmax_t size_ = 0;
    int descriptor_ = -1;
};

}  // namespace orvane
