#pragma once

#include <QString>

#include "ui/ExportDialogs.h"

class QDialog;
class QWidget;

namespace orvane {

// The file dialogs as modal Qt dialogs over a parent window, Qt's own rather
// than the desktop's and in the window's scheme (dark on a light desktop too).
// Each opens in the folder of the last file picked through it, else the home
// folder.
class QtExportDialogs : public ExportDialogs {
public:
    explicit QtExportDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) override;
    std::optional<QString> chooseOpenPath(const QString& message, const QString& fileTypeFilter) override;
    void showError(const QString& message, const QString& detail) override;

protected:
    // Gives a dialog the parent window's scheme; a file dialog is Qt's own.
    void prepare(QDialog& dialog) const;
    QString startFolder() const;
    void rememberFolderOf(const QString& chosenPath);

private:
    QWidget* parent_;
    QString lastFolder_;
};

}  // namespace orvane
