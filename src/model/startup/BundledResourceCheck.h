#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Every bundled file or folder the application reads, and where each was found.
// A build or install that lost one would otherwise only show an empty lesson
// list or a missing drill page much later.
class BundledResourceCheck {
public:
    struct Entry {
        std::string_view name;
        std::optional<std::filesystem::path> location;
    };

    static const std::vector<std::string_view>& names();
    static std::vector<Entry> locate();
    // One warning per resource no search root holds; returns how many.
    static std::size_t logMissing();
};

}  // namespace orvane
