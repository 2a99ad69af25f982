#pragma once

#include <optional>
#include <string>

namespace orvane {

class ExportDialogs;

// The save action of goal and routine cards.
class TemplateSharingActions {
public:
    enum class Outcome { nothingToSave, written, cancelled, failed };

    // Without bytes (the card's export failed) nothing is asked. Otherwise a
    // JSON save dialog proposes the name's template file name and the bytes
    // are written atomically; a failed write shows "Export failed".
    static Outcome exportTemplate(const std::optional<std::string>& data, const std::string& suggestedName,
                                  ExportDialogs& dialogs);
};

}  // namespace orvane
