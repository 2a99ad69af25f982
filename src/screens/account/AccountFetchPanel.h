#pragma once

#include <QWidget>

#include "features/account/AccountPageContent.h"
#include "records/profiles/AccountType.h"
#include "ui/OrvanePanel.h"

class QBoxLayout;
class QLineEdit;

namespace orvane {

class OrvaneButton;
class OrvaneDropdown;
class OrvaneSpinner;
class PlainLabel;

// Connecting a character by name and account type, and fetching its public
// snapshot. The controls live as long as the panel, so typing keeps its
// focus while the model republishes the name.
class AccountFetchPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit AccountFetchPanel(QWidget* parent = nullptr);

    void apply(const AccountPageContent::FetchPanel& panel, const std::string& rsn, AccountType accountType);

    QLineEdit* nameField() const { return nameField_; }
    OrvaneButton* fetchButton() const { return fetchButton_; }
    OrvaneDropdown* accountTypePicker() const { return accountTypePicker_; }
    // Whether the controls stand in one row (they do while they fit).
    bool controlsInRow() const;

    static QString accountTypeLabel(AccountType type);

Q_SIGNALS:
    void rsnEdited(const QString& rsn);
    void accountTypeChosen(AccountType type);
    void fetchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeControls();

    PlainLabel* title_;
    QWidget* controls_;
    QBoxLayout* controlsLayout_;
    QLineEdit* nameField_;
    OrvaneDropdown* accountTypePicker_;
    OrvaneButton* fetchButton_;
    OrvaneSpinner* spinner_;
    QString buttonTitle_;
};

}  // namespace orvane
