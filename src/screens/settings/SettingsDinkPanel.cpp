/*
 * Builds the settings panel that connects the app to Dink, and keeps it in step with the settings
 * page model. The constructor lays out the sections once through the make functions, which store
 * the widgets that change later in members, and the refresh functions then write the model's state
 * into them. Clicks go the other way: handlers call the model and leave the redrawing to the
 * observers registered in the constructor. The webhook address has its own signal and its own
 * refresh, apart from the general one. Banners and troubleshooting rows are thrown away and built
 * anew on each general refresh, while the other widgets are updated in place.
 */
#include "screens/settings/SettingsDinkPanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "features/settings/DinkTroubleshooting.h"
#include "features/settings/DinkWebhookStatus.h"
#include "features/settings/ListenerStatus.h"
#include "features/settings/PortDraft.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/CopyButton.h"
#include "screens/settings/FirstEventCelebration.h"
#include "screens/settings/MiddleElidedLabel.h"
#include "screens/settings/SettingsPanelParts.h"
#include "screens/settings/SymbolTextLabel.h"
#include "ui/ContentObjectIcon.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace settings_parts;

namespace {

// The step number on a filled amber disc.
class StepNumber : public QWidget {
public:
    // The size is fixed and square so that the ellipse drawn into the widget's rectangle comes out
    // as a circle.
    StepNumber(int number, QWidget* parent) : QWidget(parent), number_(number) { setFixedSize(22, 22); }

protected:
    // Theme colours are looked up on each paint, so a repaint after a switch between light and
    // dark picks up the new ones. The pen is turned off for the disc, which would otherwise get an
    // outline, and must be set again before the number, since text is drawn with the pen.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = OrvaneTheme::isDark(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(OrvaneTheme::color(ColorToken::accentAmber, dark));
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(OrvaneTheme::color(ColorToken::textOnAccent, dark));
        painter.setFont(OrvaneTheme::font(TextStyle::caption));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(number_));
    }

private:
    int number_;
};

// One numbered step. The disc is aligned to the top so that it stays beside the first line when
// the text wraps, and the text takes all the remaining width.
QWidget* instruction(int number, const QString& text, QWidget* parent) {
    auto* line = row(8, parent);
    boxOf(line)->addWidget(new StepNumber(number, line), 0, Qt::AlignTop);
    auto* words = label(text, TextStyle::secondary, ColorToken::textSecondary, line);
    words->setWordWrap(true);
    boxOf(line)->addWidget(words, 1);
    return line;
}

}  // namespace

// The make functions have to run before anything is refreshed, because refresh() and
// refreshAddress() dereference the widget members they set without checking for null. The two
// closing calls fill in the first state; until then labels such as the status and the address are
// blank.
SettingsDinkPanel::SettingsDinkPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-dink"));
    auto* layout = contentLayout();
    layout->setSpacing(16);
    layout->addWidget(makeHeader());
    layout->addWidget(makeControls());
    // Both slots stay in the layout for the life of the panel and hold the place between the
    // controls and the webhook section. refreshBanners() changes only what is inside them, so a
    // banner can come and go without working out a layout index.
    warningSlot_ = column(0, this);
    layout->addWidget(warningSlot_);
    celebrationSlot_ = column(0, this);
    layout->addWidget(celebrationSlot_);
    layout->addWidget(makeWebhookSection());
    layout->addWidget(makeOnboardingSteps());
    layout->addWidget(makeStatusRow());
    layout->addWidget(makeTroubleshooting());

    // The observed values have different types, so the handler takes any argument and ignores it;
    // refresh() reads everything from the model again. A new value that refresh() depends on needs
    // its own observer here, or the panel will show it only after some other change.
    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(model_.isDinkListenerEnabled().observe(redraw));
    connections_.push_back(model_.isDinkEventMediaEnabled().observe(redraw));
    connections_.push_back(model_.hasReceivedFirstDinkEvent().observe(redraw));
    connections_.push_back(model_.showsFirstDinkEventCelebration().observe(redraw));
    connections_.push_back(model_.isListening().observe(redraw));
    connections_.push_back(model_.listenerPort().observe(redraw));
    connections_.push_back(model_.listenerError().observe(redraw));
    connections_.push_back(model_.lastDinkEventAt().observe(redraw));
    // New events can alter only the last webhook line, so this skips the full refresh and with it
    // the rebuilding of the banners and troubleshooting rows.
    connections_.push_back(model_.recentEvents().observe([this](const auto&) { refreshLastWebhook(); }));
    connections_.push_back(model_.webhookURLsChanged().connect([this] { refreshAddress(); }));
    refresh();
    refreshAddress();
}

QWidget* SettingsDinkPanel::makeHeader() {
    auto* header = foldingRow(12, this);
    auto* named = row(12, header);
    boxOf(named)->addWidget(new ContentObjectIcon(QStringLiteral("NavActivities"), QStringLiteral("Dink connection"),
                                                  46, QStringLiteral("bolt.fill"), named));
    auto* titles = column(2, named);
    boxOf(titles)->addWidget(
        label(QStringLiteral("Dink connection"), TextStyle::sectionTitle, ColorToken::textPrimary, titles));
    status_ = new SymbolTextLabel(TextStyle::secondary, titles);
    status_->setObjectName(QStringLiteral("dink-status"));
    boxOf(titles)->addWidget(status_);
    boxOf(named)->addWidget(titles);
    header->addWidget(named);
    header->addStretch(1);
    header->addSpacing(12);
    restart_ = new OrvaneButton(QStringLiteral("Restart"), OrvaneButtonRole::secondary, true, header);
    restart_->setObjectName(QStringLiteral("dink-restart"));
    // No status is changed here; the header follows when the model's listening state or error
    // changes. refresh() disables the button while the listener is switched off.
    connect(restart_, &QAbstractButton::clicked, this, [this] { model_.restartListener(); });
    header->addWidget(restart_);
    return header;
}

QWidget* SettingsDinkPanel::makeControls() {
    auto* controls = column(12, this);
    listenerSwitch_ = toggle(QStringLiteral("Enable Dink listener"), TextStyle::bodyEmphasis, controls);
    listenerSwitch_->setObjectName(QStringLiteral("dink-enabled"));
    // Connected to clicked and not toggled, because Qt emits clicked for the user's action but not
    // for setChecked(). refresh() can therefore write the model's value into the switch without
    // sending it back to the model. The screenshots switch relies on the same difference.
    connect(listenerSwitch_, &QCheckBox::clicked, this, [this](bool on) { model_.setDinkListenerEnabled(on); });
    boxOf(controls)->addWidget(listenerSwitch_);

    auto* portRow = foldingRow(12, controls);
    auto* port = row(12, portRow);
    auto* box = boxOf(port);
    box->addWidget(label(QStringLiteral("Port"), TextStyle::bodyEmphasis, ColorToken::textPrimary, port));
    // The saved port is read once, here. refresh() enables or disables the field but never
    // rewrites its text, so a half-typed port survives a status change; after this only
    // applyPortDraft() replaces it.
    portField_ = new QLineEdit(QString::number(model_.dinkListenerPort().get()), port);
    portField_->setObjectName(QStringLiteral("dink-port"));
    portField_->setPlaceholderText(QString::number(DinkTroubleshooting::defaultPort()));
    portField_->setFixedWidth(88);
    // Return and the Apply button share one slot, so both parse the draft in the same way.
    connect(portField_, &QLineEdit::returnPressed, this, &SettingsDinkPanel::applyPortDraft);
    box->addWidget(portField_);
    apply_ = new OrvaneButton(QStringLiteral("Apply"), OrvaneButtonRole::secondary, true, port);
    apply_->setObjectName(QStringLiteral("dink-apply"));
    connect(apply_, &QAbstractButton::clicked, this, &SettingsDinkPanel::applyPortDraft);
    box->addWidget(apply_);
    portRow->addWidget(port);
    portRow->addStretch(1);
    mediaSwitch_ = toggle(QStringLiteral("Save screenshots"), TextStyle::secondary, portRow);
    mediaSwitch_->setObjectName(QStringLiteral("dink-media"));
    connect(mediaSwitch_, &QCheckBox::clicked, this, [this](bool on) { model_.setDinkEventMediaEnabled(on); });
    portRow->addWidget(mediaSwitch_);
    boxOf(controls)->addWidget(portRow);

    boxOf(controls)->addWidget(
        note(QStringLiteral("The listener binds to 127.0.0.1 only. Changing the port restarts it."), controls));
    return controls;
}

QWidget* SettingsDinkPanel::makeWebhookSection() {
    auto* section = column(8, this);
    boxOf(section)->addWidget(
        label(QStringLiteral("Webhook URL"), TextStyle::bodyEmphasis, ColorToken::textPrimary, section));
    auto* addressRow = row(8, section);
    address_ = new MiddleElidedLabel(QString(), addressRow);
    address_->setObjectName(QStringLiteral("dink-address"));
    boxOf(addressRow)->addWidget(address_, 1);
    copy_ = new CopyButton(addressRow);
    copy_->setObjectName(QStringLiteral("dink-copy"));
    // The address is taken from the model at the moment of the click, not from the label, so the
    // clipboard gets the whole current URL even where the label shows it shortened.
    connect(copy_, &QAbstractButton::clicked, this, [this] { copy_->copy(toQString(model_.dinkWebhookURL())); });
    boxOf(addressRow)->addWidget(copy_);
    boxOf(section)->addWidget(addressRow);
    boxOf(section)->addWidget(note(QStringLiteral("Paste this secret URL into Dink's Primary Webhook URLs. "
                                                  "Regenerating it disconnects the old URL."),
                                   section));
    // Created empty; refreshAddress() supplies the sentence, or hides the label when there is no
    // place to name.
    tokenKeptIn_ = note(QString(), section);
    tokenKeptIn_->setObjectName(QStringLiteral("dink-token-kept-in"));
    boxOf(section)->addWidget(tokenKeptIn_);
    return section;
}

QWidget* SettingsDinkPanel::makeOnboardingSteps() {
    auto* steps = column(8, this);
    boxOf(steps)->addWidget(
        label(QStringLiteral("Connect Dink in RuneLite"), TextStyle::bodyEmphasis, ColorToken::textPrimary, steps));
    boxOf(steps)->addWidget(instruction(1, QStringLiteral("Install Dink from RuneLite's Plugin Hub."), steps));
    boxOf(steps)->addWidget(instruction(
        2, QStringLiteral("Open Dink settings and paste the Webhook URL into Primary Webhook URLs."), steps));
    boxOf(steps)->addWidget(instruction(
        3, QStringLiteral("Enable the events you want Orvane to receive, then keep Orvane open while playing."),
        steps));
    return steps;
}

QWidget* SettingsDinkPanel::makeStatusRow() {
    auto* status = foldingRow(8, this);
    lastWebhook_ = new SymbolTextLabel(TextStyle::caption, status);
    lastWebhook_->setObjectName(QStringLiteral("dink-last-webhook"));
    status->addWidget(lastWebhook_);
    status->addStretch(1);
    status->addSpacing(12);
    auto* regenerate = new OrvaneButton(QStringLiteral("Regenerate secret URL"), OrvaneButtonRole::quiet, true, status);
    regenerate->setObjectName(QStringLiteral("dink-regenerate"));
    // Only asks the model for a new token. The address shown is redrawn when the model emits
    // webhookURLsChanged.
    connect(regenerate, &QAbstractButton::clicked, this, [this] { model_.regenerateDinkToken(); });
    status->addWidget(regenerate);
    return status;
}

QWidget* SettingsDinkPanel::makeTroubleshooting() {
    auto* group = column(0, this);
    troubleshootingToggle_ = new QToolButton(group);
    troubleshootingToggle_->setObjectName(QStringLiteral("dink-troubleshooting"));
    troubleshootingToggle_->setText(QStringLiteral("Troubleshooting"));
    troubleshootingToggle_->setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    troubleshootingToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    troubleshootingToggle_->setArrowType(Qt::RightArrow);
    troubleshootingToggle_->setCheckable(true);
    troubleshootingToggle_->setAutoRaise(true);
    boxOf(group)->addWidget(troubleshootingToggle_, 0, Qt::AlignLeft);

    troubleshooting_ = column(8, group);
    // The gap of 8 under the toggle belongs to the folding part, while the group's own spacing is
    // 0, so a closed section leaves no empty strip below its heading.
    boxOf(troubleshooting_)->setContentsMargins(0, 8, 0, 0);
    // The rows have a column of their own because refreshTroubleshooting() clears it completely; a
    // button placed in it would be removed with them.
    troubleshootingRows_ = column(8, troubleshooting_);
    boxOf(troubleshooting_)->addWidget(troubleshootingRows_);
    auto* regenerate =
        new OrvaneButton(QStringLiteral("Regenerate token"), OrvaneButtonRole::quiet, true, troubleshooting_);
    regenerate->setObjectName(QStringLiteral("dink-regenerate-token"));
    connect(regenerate, &QAbstractButton::clicked, this, [this] { model_.regenerateDinkToken(); });
    boxOf(troubleshooting_)->addWidget(regenerate, 0, Qt::AlignLeft);
    // toggled fires only on a change, so the closed state has to be set by hand to agree with the
    // unchecked button and its right arrow.
    troubleshooting_->hide();
    boxOf(group)->addWidget(troubleshooting_);

    // Opening only shows the part: its rows are kept up to date by refresh() even while hidden.
    // Whether it is open is held by the button alone and is not stored in the model.
    connect(troubleshootingToggle_, &QToolButton::toggled, this, [this](bool open) {
        troubleshootingToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        troubleshooting_->setVisible(open);
    });
    return group;
}

// Parses the typed text with the saved port at hand, then writes the resulting text back to the
// field in either case. The model is called only when the draft yields a port; otherwise the saved
// setting stays as it was.
void SettingsDinkPanel::applyPortDraft() {
    const PortDraft draft = parsePortDraft(portField_->text().toStdString(), model_.dinkListenerPort().get());
    portField_->setText(toQString(draft.text));
    if (draft.port) {
        model_.setDinkListenerPort(*draft.port);
    }
}

// Safe to repeat at any time, as it derives everything from the model and keeps nothing from the
// previous call. The webhook address is left out, since it follows its own signal.
void SettingsDinkPanel::refresh() {
    const bool enabled = model_.isDinkListenerEnabled().get();
    // Combines what the user asked for with what the listener is really doing, so that being
    // switched on and yet not listening can be told apart from being switched off.
    const ListenerStatus status = ListenerStatus::of(enabled, model_.isListening().get());
    status_->setContent(toQString(status.text), toQString(status.symbol), status.color);
    // Restart and the port controls are usable only while the listener is enabled; the screenshots
    // switch stays usable either way.
    restart_->setEnabled(enabled);
    portField_->setEnabled(enabled);
    apply_->setEnabled(enabled);
    listenerSwitch_->setChecked(enabled);
    mediaSwitch_->setChecked(model_.isDinkEventMediaEnabled().get());

    refreshLastWebhook();
    refreshBanners();
    refreshTroubleshooting();
}

// Runs from refresh() and also alone when the recent events change. With no webhook time to show,
// the line falls back to the waiting text, so it is never blank.
void SettingsDinkPanel::refreshLastWebhook() {
    const auto status = DinkWebhookStatus::of(model_.hasReceivedFirstDinkEvent().get(), model_.lastDinkEventAt().get(),
                                              model_.recentEvents().get());
    if (status.lastWebhookAt) {
        lastWebhook_->setContent(toQString("Last webhook " + dates_.abbreviatedDateShortTime(*status.lastWebhookAt)),
                                 QStringLiteral("bolt.fill"), ColorToken::accentMoss);
    } else {
        lastWebhook_->setContent(QStringLiteral("Waiting for the first Dink webhook"), QStringLiteral("hourglass"),
                                 ColorToken::textSecondary);
    }
}

void SettingsDinkPanel::refreshAddress() {
    address_->setText(toQString(model_.dinkWebhookURL()));
    // The new address may have another length, so the layout is told to ask the label for its size
    // again.
    address_->updateGeometry();
    const auto keptIn = model_.dinkTokenKeptIn();
    // The model's text has to read on from "kept" and carry no full stop: "in a file" would give
    // "Its secret is kept in a file."
    tokenKeptIn_->setText(keptIn ? toQString("Its secret is kept " + *keptIn + ".") : QString());
    tokenKeptIn_->setVisible(keptIn.has_value());
}

// Each slot is emptied before it is filled, or every refresh would add another banner below the
// last. Since any observed change leads here, a banner still due is replaced by a new widget and
// can't keep state of its own between refreshes.
void SettingsDinkPanel::refreshBanners() {
    clear(warningSlot_);
    if (const auto& error = model_.listenerError().get()) {
        boxOf(warningSlot_)
            ->addWidget(
                new OrvaneWarningBanner(QStringLiteral("Dink listener issue"), toQString(*error), false, warningSlot_));
    }
    // A box layout gives no spacing to hidden widgets. With neither banner due, the controls and
    // the webhook section are 16 apart; two empty but visible slots would make it three gaps, 48.
    warningSlot_->setVisible(model_.listenerError().get().has_value());
    clear(celebrationSlot_);
    const bool celebrating = model_.showsFirstDinkEventCelebration().get();
    if (celebrating) {
        auto* celebration = new FirstEventCelebration(celebrationSlot_);
        // Dismissal is recorded in the model, not by hiding the widget, because the next refresh
        // would build the celebration again as long as the model still asked for it.
        connect(celebration, &FirstEventCelebration::dismissed, this,
                [this] { model_.dismissFirstDinkEventCelebration(); });
        boxOf(celebrationSlot_)->addWidget(celebration);
    }
    celebrationSlot_->setVisible(celebrating);
}

void SettingsDinkPanel::refreshTroubleshooting() {
    clear(troubleshootingRows_);
    const auto addRow = [this](const QString& title, const QString& value) {
        auto* line = row(12, troubleshootingRows_);
        auto* name = label(title, TextStyle::caption, ColorToken::textSecondary, line);
        // Every row is a separate layout, so a shared fixed width is what lines the values up in
        // one column.
        name->setFixedWidth(150);
        boxOf(line)->addWidget(name, 0, Qt::AlignTop);
        auto* shown =
            new PlainLabel(value, OrvaneTheme::digitsFont(TextStyle::secondary), ColorToken::textPrimary, line);
        // Lets the user select a value, such as an error text, and copy it; wrapping keeps a long
        // one within the panel.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        shown->setWordWrap(true);
        boxOf(line)->addWidget(shown, 1);
        boxOf(troubleshootingRows_)->addWidget(line);
    };
    // Stays empty until an event has arrived, and is passed on that way, leaving the wording for
    // that case to DinkTroubleshooting::rows().
    std::optional<std::string> lastEvent;
    if (const auto& at = model_.lastDinkEventAt().get()) {
        lastEvent = dates_.abbreviatedDateShortTime(*at);
    }
    // This takes the port reported for the listener, not the saved setting that the port field
    // starts from.
    for (const auto& [title, value] : DinkTroubleshooting::rows(model_.isListening().get(), model_.listenerPort().get(),
                                                                model_.listenerError().get(), lastEvent)) {
        addRow(toQString(title), toQString(value));
    }
}

}  // namespace orvane
