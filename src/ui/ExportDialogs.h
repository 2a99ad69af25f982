#pragma once

#include <QString>

#include <optional>

namespace orvane {

// The application's file dialogs and their error box, behind an interface so
// the flows run in tests without blocking.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // The file the player picked, or nothing when cancelled. The filter names
    // the one file type offered, as Qt writes it ("PNG image (*.png)").
    virtual std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) = 0;
    // The one existing file the player picked to open, or nothing when
    // cancelled. The message says what to pick. Only importing flows ask,
    // so dialogs that serve exports alone need not answer.
    virtual std::optional<QString> chooseOpenPath(const QString& message, const QString& fileTypeFilter) {
        static_cast<void>(message);
        static_cast<void>(fileTypeFilter);
        return std::nullopt;
    }
    // A warning with the message and the error's text.
    virtual void showError(const QString& message, const QString& detail) = 0;
};

}  // namespace orvane
