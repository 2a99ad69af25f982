#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// What the import sheet shows of a sharing file before it is imported.
struct LoadoutImportPreview {
    std::string kind;
    std::string title;
    std::string detail;
    std::int64_t equippedCount = 0;

    friend bool operator==(const LoadoutImportPreview&, const LoadoutImportPreview&) = default;
};

}  // namespace orvane
