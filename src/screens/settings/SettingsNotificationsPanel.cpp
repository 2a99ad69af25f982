/*
 * Lets the user switch notifications on or off and choose the start and end of the quiet hours.
 * The switch and the permission note follow the model through refresh(), which runs when either
 * observed value changes. The two times go the other way: they are taken from the model on
 * construction, kept in startMinutes_ and endMinutes_, changed by the pickers and sent back as
 * text. The model's quiet hours are not observed, so a change made elsewhere does not reach an
 * open panel.
 */
#include "screens/settings/SettingsNotificationsPanel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGraphicsOpacityEffect>

#include "features/settings/NotificationSettingsContent.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneTheme.h"
#include "ui/PageComboBox.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

using namespace settings_parts;
using NotificationsText = NotificationSettingsContent;

// The stored texts become minutes in the initialiser list, because timePicker() needs them further
// down to select the matching entries.
SettingsNotificationsPanel::SettingsNotificationsPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent),
      model_(model),
      startMinutes_(NotificationsText::startMinutes(model.quietHoursStart().get())),
      endMinutes_(NotificationsText::endMinutes(model.quietHoursEnd().get())) {
    setObjectName(QStringLiteral("settings-notifications"));
    auto* layout = contentLayout();
    layout->setSpacing(16);

    auto* header = row(12, this);
    boxOf(header)->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationActivities, 42, header));
    auto* titles = column(2, header);
    boxOf(titles)->addWidget(
        label(QStringLiteral("Notifications"), TextStyle::sectionTitle, ColorToken::textPrimary, titles));
    auto* subtitle =
        label(QString::fromUtf8(NotificationsText::subtitle), TextStyle::secondary, ColorToken::textSecondary, titles);
    subtitle->setWordWrap(true);
    boxOf(titles)->addWidget(subtitle);
    boxOf(header)->addWidget(titles, 1);
    boxOf(header)->addSpacing(12);
    layout->addWidget(header);

    auto* masterBlock = column(4, this);
    master_ = new ModelBoundCheckBox(QStringLiteral("Enable notifications"), masterBlock);
    master_->setObjectName(QStringLiteral("notifications-enabled"));
    master_->setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    // The click only asks the model for a change; refresh() then gives the box the value the model
    // holds.
    connect(master_, &ModelBoundCheckBox::changeRequested, this,
            [this](bool on) { model_.setNotificationsEnabled(on); });
    boxOf(masterBlock)->addWidget(master_);
    boxOf(masterBlock)->addWidget(note(QString::fromUtf8(NotificationsText::masterCaption), masterBlock));
    layout->addWidget(masterBlock);

    quietSection_ = column(12, this);
    quietSection_->setObjectName(QStringLiteral("notifications-quiet-hours"));
    auto* quiet = boxOf(quietSection_);
    quiet->addWidget(
        label(QStringLiteral("Quiet hours"), TextStyle::bodyEmphasis, ColorToken::textPrimary, quietSection_));
    quiet->addWidget(note(QString::fromUtf8(NotificationsText::quietHoursCaption), quietSection_));
    auto* pickers = row(16, quietSection_);
    // timePicker() fills the picker member through its reference argument, so startPicker_ and
    // endPicker_ are null before these two calls and can be named only after them.
    boxOf(pickers)->addWidget(timePicker(QStringLiteral("Start"), startMinutes_, startPicker_, pickers));
    boxOf(pickers)->addWidget(timePicker(QStringLiteral("End"), endMinutes_, endPicker_, pickers));
    boxOf(pickers)->addStretch(1);
    startPicker_->setObjectName(QStringLiteral("quiet-hours-start"));
    endPicker_->setObjectName(QStringLiteral("quiet-hours-end"));
    quiet->addWidget(pickers);
    equalHint_ = note(QString::fromUtf8(NotificationsText::equalTimesHint), quietSection_);
    equalHint_->setObjectName(QStringLiteral("quiet-hours-equal-hint"));
    quiet->addWidget(equalHint_);
    // The effect fades the section as a whole, its labels and pickers included; the section owns
    // it once it is set.
    quietFade_ = new QGraphicsOpacityEffect(quietSection_);
    quietSection_->setGraphicsEffect(quietFade_);
    layout->addWidget(quietSection_);

    permissionNote_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentAmber, this);
    permissionNote_->setObjectName(QStringLiteral("notifications-permission"));
    permissionNote_->setWordWrap(true);
    layout->addWidget(permissionNote_);

    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(model_.notificationsEnabled().observe(redraw));
    connections_.push_back(model_.notificationPermission().observe(redraw));
    refresh();
}

// Returns the captioned column for the layout and hands the combo box itself back through picker,
// since the caller needs both.
QWidget* SettingsNotificationsPanel::timePicker(const QString& title, std::int64_t minutes, QComboBox*& picker,
                                                QWidget* parent) {
    auto* made = column(4, parent);
    boxOf(made)->addWidget(label(title, TextStyle::caption, ColorToken::textSecondary, made));
    picker = new PageComboBox(made);
    picker->setAccessibleName(title);
    picker->setFont(OrvaneTheme::font(TextStyle::body));
    // Each entry carries its minutes as data, so pickerChanged() never has to parse the shown
    // text.
    for (const auto& choice : NotificationsText::quarterHours()) {
        picker->addItem(toQString(choice.text), QVariant::fromValue<qlonglong>(choice.minutes));
    }
    // A stored time off the quarter hours keeps its value but selects nothing.
    const auto index = NotificationsText::choiceIndex(minutes);
    // With -1 no entry is current. A stored 1330, for example, lies between 1320 (88 times 15) and
    // 1335, so it matches no quarter hour and the box stays blank.
    picker->setCurrentIndex(index ? *index : -1);
    // Only the user's picks count, never the value set above.
    connect(picker, &QComboBox::activated, this, [this] { pickerChanged(); });
    boxOf(made)->addWidget(picker);
    return made;
}

// Takes over both pickers, whichever one was used. With a start of 1330 that matches no entry and
// an end picked as 420, the start stays 1330 and the model receives both times.
void SettingsNotificationsPanel::pickerChanged() {
    // Without a current entry currentData() is invalid and would read as 0, overwriting the stored
    // time.
    if (startPicker_->currentIndex() >= 0) {
        startMinutes_ = startPicker_->currentData().toLongLong();
    }
    if (endPicker_->currentIndex() >= 0) {
        endMinutes_ = endPicker_->currentData().toLongLong();
    }
    // The equal-times hint depends on the panel's own minutes, so it can be redrawn before the
    // model hears of the change.
    refresh();
    model_.setQuietHours(NotificationsText::timeText(startMinutes_), NotificationsText::timeText(endMinutes_));
}

double SettingsNotificationsPanel::quietHoursOpacity() const { return quietFade_->opacity(); }

void SettingsNotificationsPanel::refresh() {
    const bool enabled = model_.notificationsEnabled().get();
    master_->showValue(enabled);
    // Disabling the section disables the pickers inside it as well; the lower opacity below makes
    // that visible.
    quietSection_->setEnabled(enabled);
    quietFade_->setOpacity(enabled ? 1.0 : dimmedOpacity);
    equalHint_->setVisible(NotificationsText::showsEqualTimesHint(startMinutes_, endMinutes_));
    const auto permission = NotificationsText::permissionNote(model_.notificationPermission().get());
    // Text and visibility change together, so an absent note leaves neither old words nor a gap in
    // the layout.
    permissionNote_->setText(permission ? toQString(*permission) : QString());
    permissionNote_->setVisible(permission.has_value());
}

}  // namespace orvane
