#pragma once

#include <QString>

#include <optional>

namespace orvane {

// The save dialog and the error box of exports, behind an interface so the
// flows run in tests without blocking.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // The file the player picked, or nothing when cancelled. The filter names
    // the one file type offered, as Qt writes it ("PNG image (*.png)").
    virtual std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) = 0;
    // A warning with the message and the error's text.
    virtual void showError(const QString& message, const QString& detail) = 0;
};

}  // namespace orvane
