#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

#include "features/shell/ProfileSetupForm.h"
#include "records/export/PlayerDataExportEnvelope.h"
#include "screens/settings/PlayerImportConfirmationSheet.h"
#include "ui/ExportDialogs.h"

class QLineEdit;

namespace orvane {

class OrvaneButton;
class OrvaneDropdown;
class PlainLabel;
class ShellModel;

// The sheet that greets a player without a profile, shown inside the main
// window over its dimmed content. It cannot be dismissed: Escape and every
// close leave it open until the model has stored a profile and the window
// closes it. Return in a field presses "Create Profile" while it is enabled.
// "Import a player record…" restores an export instead: the file is read
// off the window's thread and confirmed in the import sheet; its first
// profile becomes the active one, which closes this sheet.
class ProfileSetupSheet : public QDialog {
    Q_OBJECT
public:
    explicit ProfileSetupSheet(ShellModel& model, QWidget* parent = nullptr);

    const ProfileSetupForm& form() const { return form_; }
    OrvaneButton* createButton() const { return create_; }
    OrvaneButton* importButton() const { return import_; }
    PlayerImportConfirmationSheet* importSheet() const { return importSheet_.data(); }
    // Replaces the file dialog (tests); null returns to the desktop's own.
    void setDialogs(ExportDialogs* dialogs);

    // Called by the window once no profile is needed any more.
    void dismissAfterSetup();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void create();
    void creationFinished();
    void importRecord();
    void presentImport(PlayerDataExportEnvelope envelope);
    void refresh();

    ShellModel& model_;
    ProfileSetupForm form_;
    QLineEdit* name_ = nullptr;
    QLineEdit* rsn_ = nullptr;
    OrvaneDropdown* accountType_;
    PlainLabel* failure_;
    OrvaneButton* create_;
    OrvaneButton* import_ = nullptr;
    PlainLabel* importStatus_ = nullptr;
    std::unique_ptr<ExportDialogs> ownDialogs_;
    ExportDialogs* dialogs_ = nullptr;
    QPointer<PlayerImportConfirmationSheet> importSheet_;
    bool reading_ = false;
    bool dismissible_ = false;
};

}  // namespace orvane
