/*
 * Builds a fixed-layout dialog with one text field over a Cancel and a Save button, and reports
 * the typed name through a signal. Each edit runs a name check that turns Save on or off. Cancel
 * rejects the dialog here, while a press on Save just emits the request and leaves the sheet open
 * for its owner to close.
 */
#include "screens/settings/RenameProfileSheet.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "features/settings/ProfilesPanelContent.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"

namespace orvane {

RenameProfileSheet::RenameProfileSheet(const QString& name, QWidget* parent) : SettingsSheet(360, parent) {
    setObjectName(QStringLiteral("rename-profile-sheet"));
    setWindowTitle(QStringLiteral("Rename profile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new PlainLabel(QStringLiteral("Rename profile"), TextStyle::screenTitle, ColorToken::textPrimary));
    name_ = field(name, QStringLiteral("Profile name"));
    name_->setObjectName(QStringLiteral("rename-profile-name"));
    column->addWidget(name_);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel->setObjectName(QStringLiteral("rename-profile-cancel"));
    save_ = new OrvaneButton(QStringLiteral("Save"), OrvaneButtonRole::primary, false, this);
    save_->setObjectName(QStringLiteral("rename-profile-save"));
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    column->addLayout(buttons);

    const auto refresh = [this] {
        // The rule for a valid name lives in ProfilesPanelContent; the sheet shows its verdict
        // through the button's state.
        save_->setEnabled(ProfilesPanelContent::canSubmitName(name_->text().toStdString()));
    };
    connect(name_, &QLineEdit::textChanged, this, refresh);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(save_, &QAbstractButton::clicked, this, [this] {
        if (save_->isEnabled()) {
            save_->setEnabled(false);  // one rename per sheet
            Q_EMIT saveRequested(name_->text());
        }
    });
    // The field got its text before textChanged was connected, so the starting name has to be
    // checked by hand once.
    refresh();
}

}  // namespace orvane
