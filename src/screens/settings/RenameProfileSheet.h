#pragma once

#include "screens/settings/SettingsSheet.h"

class QLineEdit;

namespace orvane {

class OrvaneButton;

// "Rename profile": the profile's own name to edit. "Save" hands the name
// as typed to the owner, which closes the sheet once the rename returned.
class RenameProfileSheet : public SettingsSheet {
    Q_OBJECT
public:
    RenameProfileSheet(const QString& name, QWidget* parent = nullptr);

    OrvaneButton* saveButton() const { return save_; }

Q_SIGNALS:
    void saveRequested(const QString& name);

private:
    QLineEdit* name_;
    OrvaneButton* save_;
};

}  // namespace orvane
