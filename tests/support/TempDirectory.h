/*
 * Makes a randomly named folder when constructed and deletes it when destroyed.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace orvane::testing {

// A fresh folder under the system temp folder, removed with its contents.
class TempDirectory {
public:
    TempDirectory() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("orvane-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor; a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace orvane::testing
