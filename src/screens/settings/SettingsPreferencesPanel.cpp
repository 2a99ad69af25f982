/*
 * Shows three preference controls over the settings model and keeps no copy of their values. A
 * pick or a tray click calls a model operation; when the model republishes a value, refresh()
 * reads the values back and sets every control from them. The constructor builds the controls
 * first, then wires input, then subscribes, then refreshes once, because refresh() uses all three
 * controls. The two dropdowns work by label text when shown and by list index when picked.
 */
#include "screens/settings/SettingsPreferencesPanel.h"

#include <QBoxLayout>

#include "features/settings/PreferencesPanelContent.h"
#include "features/settings/SettingsPageModel.h"
#include "features/shell/ProfileSetupForm.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

namespace {

// The dropdown's entries and its current selection both take their text from here, so the text
// handed to setSelection() equals one of the entries.
QString preferencesTypeLabel(AccountType type) { return toQString(ProfileSetupForm::accountTypeLabel(type)); }
QString preferencesStyleLabel(RecommendationStyle style) { return toQString(std::string(label(style))); }

// Keeps the order of accountTypes, because the pick handler uses the dropdown's index to look up
// the same array.
QStringList preferencesTypeLabels() {
    QStringList labels;
    for (const AccountType type : PreferencesPanelContent::accountTypes) {
        labels << preferencesTypeLabel(type);
    }
    return labels;
}

// Same rule as the type labels: entry n must stand for recommendationStyles[n].
QStringList preferencesStyleLabels() {
    QStringList labels;
    for (const RecommendationStyle style : PreferencesPanelContent::recommendationStyles) {
        labels << preferencesStyleLabel(style);
    }
    return labels;
}

}  // namespace

SettingsPreferencesPanel::SettingsPreferencesPanel(SettingsPageModel& model, bool trayAvailable, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-preferences"));
    auto* layout = contentLayout();
    layout->setSpacing(12);
    layout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Preferences"), QStringLiteral("Per profile + app"), {}, this));

    accountType_ = new OrvaneDropdown(QStringLiteral("Account type"), preferencesTypeLabels(),
                                      preferencesTypeLabel(model_.accountType().get()), 0, 0, this);
    accountType_->setObjectName(QStringLiteral("preferences-account-type"));
    layout->addWidget(accountType_);
    layout->addWidget(new TodayDivider(this));

    style_ = new OrvaneDropdown(QStringLiteral("Recommendation style"), preferencesStyleLabels(),
                                preferencesStyleLabel(model_.recommendationStyle().get()), 0, 0, this);
    style_->setObjectName(QStringLiteral("preferences-style"));
    layout->addWidget(style_);
    layout->addWidget(note(QString::fromUtf8(PreferencesPanelContent::styleCaption), this));
    layout->addWidget(new TodayDivider(this));

    tray_ = new ModelBoundCheckBox(QString::fromUtf8(PreferencesPanelContent::traySwitchTitle), this);
    tray_->setObjectName(QStringLiteral("preferences-tray"));
    tray_->setFont(OrvaneTheme::font(TextStyle::body));
    // Decided once, since trayAvailable is not stored; refresh() changes the box's value but not
    // whether it is enabled.
    tray_->setEnabled(trayAvailable);
    layout->addWidget(tray_);
    auto* trayCaption = note(toQString(PreferencesPanelContent::trayCaption(trayAvailable)), this);
    trayCaption->setObjectName(QStringLiteral("preferences-tray-caption"));
    layout->addWidget(trayCaption);

    // A pick only asks the model; the field shows the model's value until it republishes.
    connect(accountType_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        // An index outside the array, such as -1 for no selection, sends nothing to the model. The
        // size is cast to int so that -1 is compared as a signed number.
        if (index >= 0 && index < static_cast<int>(PreferencesPanelContent::accountTypes.size())) {
            model_.setActiveProfileAccountType(PreferencesPanelContent::accountTypes[static_cast<std::size_t>(index)]);
        }
        // Runs even if the model took no change and so published nothing; otherwise the field
        // could keep showing the pick.
        refresh();
    });
    connect(style_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        if (index >= 0 && index < static_cast<int>(PreferencesPanelContent::recommendationStyles.size())) {
            model_.setRecommendationStyle(
                PreferencesPanelContent::recommendationStyles[static_cast<std::size_t>(index)]);
        }
        refresh();
    });
    connect(tray_, &ModelBoundCheckBox::changeRequested, this, [this](bool on) { model_.setMenuBarExtraEnabled(on); });

    // The generic parameter lets one lambda serve signals of different value types; the value is
    // ignored because refresh() reads the model itself.
    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(model_.accountType().observe(redraw));
    connections_.push_back(model_.recommendationStyle().observe(redraw));
    connections_.push_back(model_.isMenuBarExtraEnabled().observe(redraw));
    // refresh() also depends on whether there is an active profile, which can change along with
    // the profile list.
    connections_.push_back(model_.profiles().observe(redraw));
    // Gives the tray box its first value and the account type field its first enabled state;
    // construction above sets neither.
    refresh();
}

void SettingsPreferencesPanel::refresh() {
    accountType_->setSelection(preferencesTypeLabel(model_.accountType().get()));
    // The account type is written to the active profile, so without one there is nothing to
    // change.
    accountType_->setEnabled(model_.activeProfileID().has_value());
    style_->setSelection(preferencesStyleLabel(model_.recommendationStyle().get()));
    tray_->showValue(model_.isMenuBarExtraEnabled().get());
}

}  // namespace orvane
