/*
 * Lists the player's profiles and runs the create, rename and archive dialogs on them. The whole
 * body is thrown away and rebuilt from the model whenever the profile list is published, so no row
 * is updated in place and no pointer to one is kept. Row buttons carry their own copy of the
 * profile or its id and either call the model directly or open a window-modal dialog, which
 * returns at once and answers later through a signal. The only state kept across rebuilds is the
 * last archive message and the guarded dialog pointers.
 */
#include "screens/settings/SettingsProfilesPanel.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <QPushButton>

#include "features/settings/ProfilesPanelContent.h"
#include "features/settings/SettingsPageModel.h"
#include "features/shell/ProfileDisplayName.h"
#include "features/shell/ProfileSetupForm.h"
#include "screens/settings/CreateProfileSheet.h"
#include "screens/settings/RenameProfileSheet.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/PlainMessageBox.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

namespace {

// The active marker: a filled check in moss, else an empty circle.
PlainLabel* profileActiveMarker(bool active, QWidget* parent) {
    auto* marker =
        new PlainLabel(QString(SymbolGlyphs::glyph(active ? "checkmark.circle.fill" : "circle")),
                       SymbolGlyphs::font(16), active ? ColorToken::accentMoss : ColorToken::textSecondary, parent);
    marker->setObjectName(QStringLiteral("profile-marker"));
    // The glyph is only a symbol character, so the state is also given in words for assistive
    // tools.
    marker->setAccessibleName(active ? QStringLiteral("Active") : QStringLiteral("Inactive"));
    return marker;
}

}  // namespace

SettingsProfilesPanel::SettingsProfilesPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-profiles"));
    contentLayout()->setSpacing(0);
    // This container lives as long as the panel; refresh() empties and refills it, leaving the
    // panel's own layout alone.
    body_ = column(12, this);
    contentLayout()->addWidget(body_);
    connections_.push_back(model_.profiles().observe([this](const auto&) { refresh(); }));
    refresh();
}

// The three getters read QPointers, which turn null by themselves once the dialog is destroyed.
CreateProfileSheet* SettingsProfilesPanel::createSheet() const { return createSheet_; }
RenameProfileSheet* SettingsProfilesPanel::renameSheet() const { return renameSheet_; }
QMessageBox* SettingsProfilesPanel::archiveConfirmation() const { return archiveConfirmation_; }

void SettingsProfilesPanel::refresh() {
    // Without this the new rows would be added below the old ones.
    clear(body_);
    auto* box = boxOf(body_);
    // Both lists are local to this call, so handlers that outlive it must not hold references into
    // them.
    const auto active = model_.activeProfiles();
    const auto archived = model_.archivedProfiles();

    box->addWidget(new OrvaneSectionHeader(QStringLiteral("Profiles"),
                                           toQString(ProfilesPanelContent::activeDetail(active)), {}, body_));
    box->addWidget(note(QString::fromUtf8(ProfilesPanelContent::intro), body_));

    // Depends on the number of non-archived profiles, not on a single one, so it is worked out
    // once and all rows agree.
    const bool offersArchive = ProfilesPanelContent::offersArchive(active.size());
    for (const PlayerProfile& profile : active) {
        box->addWidget(profileRow(profile, offersArchive, body_));
        if (ProfilesPanelContent::dividerAfter(profile, active)) {
            box->addWidget(new TodayDivider(body_));
        }
    }

    // With no archived profiles the divider and the heading are left out as well.
    if (!archived.empty()) {
        box->addWidget(new TodayDivider(body_));
        box->addWidget(label(QStringLiteral("Archived"), TextStyle::caption, ColorToken::textSecondary, body_));
        for (const PlayerProfile& profile : archived) {
            auto* line = row(6, body_);
            line->setObjectName(QStringLiteral("archived-profile-row"));
            auto* name = label(toQString(ProfileDisplayName::of(profile)), TextStyle::secondary,
                               ColorToken::textSecondary, line);
            name->setObjectName(QStringLiteral("archived-profile-name"));
            boxOf(line)->addWidget(name);
            boxOf(line)->addStretch(1);
            boxOf(line)->addWidget(
                label(QStringLiteral("Archived"), TextStyle::caption, ColorToken::textSecondary, line));
            box->addWidget(line);
        }
    }

    auto* actions = row(0, body_);
    auto* create = new OrvaneButton(QStringLiteral("New Profile\u2026"), OrvaneButtonRole::primary, true, actions);
    create->setObjectName(QStringLiteral("profiles-new"));
    connect(create, &QAbstractButton::clicked, this, &SettingsProfilesPanel::showCreateSheet);
    boxOf(actions)->addWidget(create);
    boxOf(actions)->addStretch(1);
    box->addWidget(actions);

    // The label is lost with each rebuild, so the text lives in a member and is shown again every
    // time. It stays until a later archive replaces it.
    if (actionMessage_) {
        auto* message = label(*actionMessage_, TextStyle::caption, ColorToken::textSecondary, body_);
        message->setObjectName(QStringLiteral("profiles-action-message"));
        box->addWidget(message);
    }
}

// Builds one row under `parent` but does not add it to a layout; refresh() does that. The name
// column takes its own width, and the buttons follow at the right edge.
QWidget* SettingsProfilesPanel::profileRow(const PlayerProfile& profile, bool offersArchive, QWidget* parent) {
    auto* line = row(12, parent);
    line->setObjectName(QStringLiteral("profile-row"));
    // Every row has the same object name; this property tells them apart.
    line->setProperty("profileID", toQString(profile.id));
    boxOf(line)->addWidget(profileActiveMarker(profile.isActive, line), 0, Qt::AlignVCenter);

    auto* names = column(2, line);
    auto* name =
        label(toQString(ProfileDisplayName::of(profile)), TextStyle::bodyEmphasis, ColorToken::textPrimary, names);
    name->setObjectName(QStringLiteral("profile-name"));
    boxOf(names)->addWidget(name);
    boxOf(names)->addWidget(label(toQString(ProfileSetupForm::accountTypeLabel(profile.accountType)),
                                  TextStyle::caption, ColorToken::textSecondary, names));
    boxOf(line)->addWidget(names, 0, Qt::AlignVCenter);
    boxOf(line)->addStretch(1);
    // The stretch can shrink to nothing in a narrow panel; this keeps at least 12 pixels before
    // the buttons.
    boxOf(line)->addSpacing(12);

    if (ProfilesPanelContent::offersSwitch(profile)) {
        auto* change = new OrvaneButton(QStringLiteral("Switch"), OrvaneButtonRole::secondary, true, line);
        change->setObjectName(QStringLiteral("profile-switch"));
        // Copies the id, because `profile` refers to an element of refresh()'s local list, which
        // is gone by the time of a click.
        connect(change, &QAbstractButton::clicked, this, [this, id = profile.id] { model_.switchProfile(id); });
        boxOf(line)->addWidget(change, 0, Qt::AlignVCenter);
    }
    auto* rename = new OrvaneButton(QStringLiteral("Rename"), OrvaneButtonRole::quiet, true, line);
    rename->setObjectName(QStringLiteral("profile-rename"));
    // The whole profile is copied for the same reason; the sheet needs both its id and its name.
    connect(rename, &QAbstractButton::clicked, this, [this, profile] { showRenameSheet(profile); });
    boxOf(line)->addWidget(rename, 0, Qt::AlignVCenter);
    if (offersArchive) {
        auto* archiveButton = new OrvaneButton(QStringLiteral("Archive"), OrvaneButtonRole::quiet, true, line);
        archiveButton->setObjectName(QStringLiteral("profile-archive"));
        connect(archiveButton, &QAbstractButton::clicked, this, [this, profile] { confirmArchive(profile); });
        boxOf(line)->addWidget(archiveButton, 0, Qt::AlignVCenter);
    }
    return line;
}

void SettingsProfilesPanel::showCreateSheet() {
    // A closed one may wait for its deletion; only a shown one is raised.
    if (createSheet_ != nullptr && createSheet_->isVisible()) {
        createSheet_->raise();
        return;
    }
    createSheet_ = new CreateProfileSheet(model_, this);
    // The sheet deletes itself when closed, which also clears createSheet_, so the next press
    // makes a fresh one.
    createSheet_->setAttribute(Qt::WA_DeleteOnClose);
    createSheet_->open();
}

void SettingsProfilesPanel::showRenameSheet(const PlayerProfile& profile) {
    // One rename at a time: if a sheet is already shown for another profile, it is raised and the
    // new request is dropped.
    if (renameSheet_ != nullptr && renameSheet_->isVisible()) {
        renameSheet_->raise();
        return;
    }
    // The sheet starts from the profile's own name, not its display name.
    renameSheet_ = new RenameProfileSheet(toQString(profile.name), this);
    renameSheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(renameSheet_, &RenameProfileSheet::saveRequested, this, [this, id = profile.id](const QString& name) {
        // The sheet closes from the model's callback, not on the press of Save, so it stays open
        // until the rename reports back. The callback holds its own guarded pointer, as the player
        // may have closed the sheet in the meantime.
        model_.renameProfile(id, name.toStdString(), [sheet = renameSheet_] {
            if (sheet) {
                sheet->accept();
            }
        });
    });
    renameSheet_->open();
}

void SettingsProfilesPanel::confirmArchive(const PlayerProfile& profile) {
    if (archiveConfirmation_ != nullptr && archiveConfirmation_->isVisible()) {
        archiveConfirmation_->raise();
        return;
    }
    // Opened with open() instead of exec(), so no nested event loop runs here and the answer
    // arrives through the button's click.
    auto* box = new QMessageBox(this);
    archiveConfirmation_ = box;
    box->setObjectName(QStringLiteral("archive-profile-confirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Matches the box to the panel's current light or dark scheme.
    OrvaneTheme::applyScheme(box, OrvaneTheme::isDark(this));
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Archive profile?"));
    // The profile's name comes from the player, plug-in payloads and import files.
    PlainMessageBox::setTexts(*box, QStringLiteral("Archive profile?"),
                              toQString(ProfilesPanelContent::archiveMessage(profile)));
    auto* archiveButton = box->addButton(QStringLiteral("Archive"), QMessageBox::DestructiveRole);
    archiveButton->setObjectName(QStringLiteral("archive-profile-confirm"));
    // As the only button with the reject role, it is also what Escape triggers.
    box->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // Only this button is connected; cancelling or closing the box leaves the profile untouched.
    // The profile is copied, since the caller's reference may be gone by then.
    connect(archiveButton, &QAbstractButton::clicked, this, [this, profile] { archive(profile); });
    box->open();
}

// Asks the model to archive, then checks the result by looking at the archived list. The callback
// may run after the panel is destroyed, hence the guarded pointer instead of a bare `this`.
void SettingsProfilesPanel::archive(const PlayerProfile& profile) {
    model_.archiveProfile(profile.id, [panel = QPointer<SettingsProfilesPanel>(this), profile] {
        if (!panel) {
            return;
        }
        // A refused or failed archive reports itself in the model's issue text.
        if (auto line = ProfilesPanelContent::archivedLine(profile, panel->model_.archivedProfiles())) {
            panel->actionMessage_ = toQString(*line);
            // The message is not part of the model, so no signal announces it; the rebuild has to
            // be asked for here.
            panel->refresh();
        }
    });
}

}  // namespace orvane
