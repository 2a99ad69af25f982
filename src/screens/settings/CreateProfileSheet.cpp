/*
 * Collects a name, an optional second name and an account type, and hands them to the model to
 * create a profile. refresh() alone sets whether Create can be pressed: it runs at the end of
 * construction, on each edit of the name and when a creation starts. create() checks the same
 * conditions again, sets creating_ and leaves the sheet open until the model calls back, which
 * accepts the dialog.
 */
#include "screens/settings/CreateProfileSheet.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include "features/settings/PreferencesPanelContent.h"
#include "features/settings/ProfilesPanelContent.h"
#include "features/settings/SettingsPageModel.h"
#include "features/shell/ProfileSetupForm.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The labels keep the order of accountTypes, because create() turns a label's position back into a
// type.
QStringList createSheetAccountTypeLabels() {
    QStringList labels;
    for (const AccountType type : PreferencesPanelContent::accountTypes) {
        labels << toQString(ProfileSetupForm::accountTypeLabel(type));
    }
    return labels;
}

}  // namespace

CreateProfileSheet::CreateProfileSheet(SettingsPageModel& model, QWidget* parent)
    : SettingsSheet(420, parent), model_(model) {
    setObjectName(QStringLiteral("create-profile-sheet"));
    setWindowTitle(QStringLiteral("New profile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new PlainLabel(QStringLiteral("New profile"), TextStyle::screenTitle, ColorToken::textPrimary));

    name_ = field(QString(), QStringLiteral("Profile name"));
    name_->setObjectName(QStringLiteral("create-profile-name"));
    column->addWidget(name_);
    rsn_ = field(QString(), QStringLiteral("RuneScape name (optional)"));
    rsn_->setObjectName(QStringLiteral("create-profile-rsn"));
    column->addWidget(rsn_);
    const QStringList labels = createSheetAccountTypeLabels();
    // The first label is preselected, so accountTypes must not be empty.
    accountType_ = new OrvaneDropdown(QStringLiteral("Account type"), labels, labels.front(), 0, 0, this);
    accountType_->setObjectName(QStringLiteral("create-profile-account-type"));
    column->addWidget(accountType_);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel->setObjectName(QStringLiteral("create-profile-cancel"));
    create_ = new OrvaneButton(QStringLiteral("Create"), OrvaneButtonRole::primary, false, this);
    create_->setObjectName(QStringLiteral("create-profile-create"));
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(create_);
    column->addLayout(buttons);

    connect(name_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(create_, &QAbstractButton::clicked, this, [this] { create(); });
    // Sets the button for the name field's initial, empty text, for which no textChanged arrives.
    refresh();
}

void CreateProfileSheet::create() {
    if (creating_ || !ProfilesPanelContent::canSubmitName(name_->text().toStdString())) {
        return;
    }
    // One creation at a time: a second press would store a second profile.
    creating_ = true;
    refresh();
    const QString rsn = rsn_->text();
    // The dropdown hands back text, so the type is found by position: the third label has index 2
    // and gives accountTypes[2]. Labels have to differ, as indexOf() stops at the first match;
    // text that is not in the list gives -1 and falls back to main.
    const int index = static_cast<int>(createSheetAccountTypeLabels().indexOf(accountType_->selection()));
    const AccountType type =
        index >= 0 ? PreferencesPanelContent::accountTypes[static_cast<std::size_t>(index)] : AccountType::main;
    // An empty second name is passed as no value at all, not as an empty string.
    model_.createProfile(name_->text().toStdString(),
                         rsn.isEmpty() ? std::nullopt : std::optional<std::string>(rsn.toStdString()), type,
                         [sheet = QPointer<CreateProfileSheet>(this)] {
                             // The callback may run after the sheet has been destroyed; the
                             // QPointer is null by then and nothing is touched.
                             if (sheet) {
                                 sheet->creating_ = false;
                                 sheet->accept();
                             }
                         });
}

void CreateProfileSheet::refresh() {
    create_->setEnabled(!creating_ && ProfilesPanelContent::canSubmitName(name_->text().toStdString()));
}

}  // namespace orvane
