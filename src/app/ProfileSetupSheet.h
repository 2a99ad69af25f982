#pragma once

#include <QDialog>

#include "features/shell/ProfileSetupForm.h"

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
class ProfileSetupSheet : public QDialog {
    Q_OBJECT
public:
    explicit ProfileSetupSheet(ShellModel& model, QWidget* parent = nullptr);

    const ProfileSetupForm& form() const { return form_; }
    OrvaneButton* createButton() const { return create_; }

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
    void refresh();

    ShellModel& model_;
    ProfileSetupForm form_;
    QLineEdit* name_ = nullptr;
    QLineEdit* rsn_ = nullptr;
    OrvaneDropdown* accountType_;
    PlainLabel* failure_;
    OrvaneButton* create_;
    bool dismissible_ = false;
};

}  // namespace orvane
