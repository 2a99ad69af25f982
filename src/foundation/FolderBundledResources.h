/*
 * Looks resources up by joining their name to one folder, touching the disk only to confirm that a
 * regular file is there.
 */
#pragma once

#include <filesystem>
#include <utility>

#include "foundation/BundledResources.h"

namespace orvane {

// Bundled resources kept in one given folder.
class FolderBundledResources final : public BundledResources {
public:
    explicit FolderBundledResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::filesystem::path> find(std::string_view name) const override {
        auto path = folder_ / name;
        // Passing an error code keeps a failed status check from throwing; it counts as not found,
        // as does a directory.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
        return std::nullopt;
    }
    std::filesystem::path expectedLocation(std::string_view name) const override { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

}  // namespace orvane
