#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace orvane::bench {

// A fresh folder under the system temp folder for one benchmark's files.
inline std::filesystem::path benchFolder(const std::string& name) {
    std::random_device device;
    auto folder = std::filesystem::temp_directory_path() / ("orvane-bench-" + name + "-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace orvane::bench
