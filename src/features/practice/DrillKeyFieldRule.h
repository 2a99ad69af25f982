#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A key field holds one user-perceived character: an edit that leaves two or
// more keeps only the last one (typing after the old key replaces it, a paste
// keeps its last character); zero or one stay as they are.
class DrillKeyFieldRule {
public:
    // The text to store instead, or none when the edit stands.
    static std::optional<std::string> replacement(std::string_view edited);
};

}  // namespace orvane
