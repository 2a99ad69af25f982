#pragma once

#include <filesystem>
#include <optional>

#include "support/TestPaths.h"

namespace orvane::testing {

// The shared folder of public game data and real peer payloads beside the
// checkout; nothing when it is absent (tests that need it skip).
inline std::optional<std::filesystem::path> sharedFolder(const char* sub) {
    const std::filesystem::path folder = std::filesystem::path(orvane::testing::sharedDataFolder()) / sub;
    if (!std::filesystem::exists(folder)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace orvane::testing
