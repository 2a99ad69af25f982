#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// What the import sheet shows of a template before it is added.
struct TemplateImportPreview {
    // "Routine", "Goal" or "Template".
    std::string kind;
    std::string title;
    // One line: the cadence or goal type and the number of entries.
    std::string detail;
    // Steps or milestones.
    std::int64_t stepCount = 0;

    friend bool operator==(const TemplateImportPreview&, const TemplateImportPreview&) = default;
};

}  // namespace orvane
