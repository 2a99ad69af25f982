#pragma once

#include <QString>

#include <optional>

namespace orvane {

// The export's two dialogs, behind an interface so the flow runs in tests
// without blocking.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // The file the player picked for a JSON export, or nothing when cancelled.
    virtual std::optional<QString> chooseSavePath(const QString& proposedFileName) = 0;
    // A warning with the message and the error's text.
    virtual void showError(const QString& message, const QString& detail) = 0;
};

}  // namespace orvane
