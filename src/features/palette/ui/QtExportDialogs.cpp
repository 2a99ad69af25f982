/*
 * Asks for the export's save path and shows its errors, both through modal Qt dialogs.
 */
#include "features/palette/ui/QtExportDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace orvane {

std::optional<QString> QtExportDialogs::chooseSavePath(const QString& proposedFileName) {
    const QString path = QFileDialog::getSaveFileName(parent_, QString(), QDir::home().filePath(proposedFileName),
                                                      QStringLiteral("JSON (*.json)"));
    // Qt returns an empty path when the player cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

void QtExportDialogs::showError(const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, parent_);
    // Otherwise Qt guesses the format and could render a message containing tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace orvane
