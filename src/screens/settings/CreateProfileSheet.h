#pragma once

#include "screens/settings/SettingsSheet.h"

class QLineEdit;

namespace orvane {

class OrvaneButton;
class OrvaneDropdown;
class SettingsPageModel;

// "New profile": name, optional RuneScape name and account type. It stays
// open while the model creates the profile (with a hiscores fetch when a
// name is given) and closes once that has returned.
class CreateProfileSheet : public SettingsSheet {
    Q_OBJECT
public:
    explicit CreateProfileSheet(SettingsPageModel& model, QWidget* parent = nullptr);

    OrvaneButton* createButton() const { return create_; }

private:
    void create();
    void refresh();

    SettingsPageModel& model_;
    QLineEdit* name_;
    QLineEdit* rsn_;
    OrvaneDropdown* accountType_;
    OrvaneButton* create_;
    bool creating_ = false;
};

}  // namespace orvane
