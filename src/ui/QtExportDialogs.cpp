#include "ui/QtExportDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace orvane {

std::optional<QString> QtExportDialogs::chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) {
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), QDir::home().filePath(proposedFileName), fileTypeFilter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

void QtExportDialogs::showError(const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, parent_);
    box.setInformativeText(detail);
    // After the detail exists, so both labels take it: the detail can carry
    // outside text (file names, system errors).
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace orvane
