/*
 * Runs the save, open and error dialogs modally over the parent window; a chooser hands back the
 * path, or nullopt when the user cancels. Each dialog passes through prepare before exec, so its
 * scheme and the choice of a non-native chooser are settled before it is shown. An accepted path
 * leaves its folder in lastFolder_, where both choosers start next time.
 */
#include "ui/QtExportDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/OrvaneTheme.h"
#include "ui/PlainMessageBox.h"

namespace orvane {

void QtExportDialogs::prepare(QDialog& dialog) const {
    // The window's own scheme, not the desktop's: the application stays dark on a light desktop.
    OrvaneTheme::applyScheme(&dialog, parent_ != nullptr ? OrvaneTheme::isDark(parent_) : true);
    // A desktop's native file chooser is drawn in the desktop's scheme; Qt's own follows ours.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->setOption(QFileDialog::DontUseNativeDialog);
    }
}

std::optional<QString> QtExportDialogs::chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) {
    // The proposed name is joined to the start folder, so "/home/a" and "plan.csv" open the dialog
    // on "/home/a/plan.csv".
    QFileDialog dialog(parent_, QString(), QDir(startFolder()).filePath(proposedFileName), fileTypeFilter);
    dialog.setObjectName(QStringLiteral("export-save-dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
        dialog.selectedFiles().constFirst().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    rememberFolderOf(path);
    return path;
}

QString QtExportDialogs::startFolder() const {
    // The remembered folder may have gone since, so it is checked on each call and the home folder
    // stands in.
    return !lastFolder_.isEmpty() && QDir(lastFolder_).exists() ? lastFolder_ : QDir::homePath();
}

// Works on the path alone, so a file not yet written is fine: "/tmp/out/a.csv" leaves "/tmp/out".
void QtExportDialogs::rememberFolderOf(const QString& chosenPath) { lastFolder_ = QFileInfo(chosenPath).absolutePath(); }

std::optional<QString> QtExportDialogs::chooseOpenPath(const QString& message, const QString& fileTypeFilter) {
    QFileDialog dialog(parent_, message, startFolder(), fileTypeFilter);
    dialog.setObjectName(QStringLiteral("export-open-dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    rememberFolderOf(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

void QtExportDialogs::showError(const QString& message, const QString& detail) {
    // The message is the window title as well as the text.
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("export-error-box"));
    prepare(box);
    // The detail can carry outside text (file names, system errors).
    PlainMessageBox::setTexts(box, message, detail);
    box.exec();
}

}  // namespace orvane
