#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The texts of the template import control and its sheet that do not come
// from the file.
class TemplateImportSheetContent {
public:
    // The open dialog's message for a page that deals in `importKind`.
    static std::string openMessage(std::string_view importKind);
    // "1 step or milestones", "4 steps or milestones"; none for no entries.
    static std::optional<std::string> countLine(std::int64_t stepCount);
    // The control's status after an import of the titled template.
    static std::string importedStatus(std::string_view title);
};

}  // namespace orvane
