#pragma once

#include "ui/ExportDialogs.h"

class QWidget;

namespace orvane {

// The file dialogs as modal Qt dialogs over a parent window.
class QtExportDialogs : public ExportDialogs {
public:
    explicit QtExportDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) override;
    std::optional<QString> chooseOpenPath(const QString& message, const QString& fileTypeFilter) override;
    void showError(const QString& message, const QString& detail) override;

private:
    QWidget* parent_;
};

}  // namespace orvane
