#include "ui/QtExportDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/PlainMessageBox.h"

namespace orvane {

std::optional<QString> QtExportDialogs::chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) {
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), QDir::home().filePath(proposedFileName), fileTypeFilter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> QtExportDialogs::chooseOpenPath(const QString& message, const QString& fileTypeFilter) {
    QFileDialog dialog(parent_, message, QDir::homePath(), fileTypeFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void QtExportDialogs::showError(const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, parent_);
    // The detail can carry outside text (file names, system errors).
    PlainMessageBox::setTexts(box, message, detail);
    box.exec();
}

}  // namespace orvane
