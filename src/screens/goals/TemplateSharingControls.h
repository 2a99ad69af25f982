#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

#include "screens/goals/TemplateImportConfirmationSheet.h"

namespace orvane {

class ExportDialogs;
class OrvaneButton;
class PlainLabel;
class TemplateImportModel;

// The import control a page places in its header: "Import template…", the
// outcome of the last import and why the last pick failed. A read template
// opens the confirmation sheet whatever kind the page deals in.
class TemplateSharingControls : public QWidget {
    Q_OBJECT
public:
    TemplateSharingControls(TemplateImportModel& model, std::string importKind, ExportDialogs& dialogs,
                            QWidget* parent = nullptr);

    OrvaneButton* importButton() const { return button_; }
    // Empty while hidden.
    QString statusText() const;
    QString errorText() const;
    // The open sheet, or null.
    TemplateImportConfirmationSheet* sheet() const { return sheet_; }

    void pickImportFile();

private:
    void setStatus(const QString& text);
    void setError(const QString& text);

    TemplateImportModel& model_;
    std::string importKind_;
    ExportDialogs& dialogs_;
    OrvaneButton* button_ = nullptr;
    PlainLabel* status_ = nullptr;
    PlainLabel* error_ = nullptr;
    QPointer<TemplateImportConfirmationSheet> sheet_;
};

}  // namespace orvane
