/*
 * Builds the trainer screen once and from then on mirrors the model into it. Clicks, menu choices
 * and key presses call the model, and the widgets get their new state when a change signal from
 * the model or the store runs `refresh`. That method rereads the whole display state instead of
 * tracking what changed, and calls `rebuildTiles` to match the cue tiles to the current mode.
 * Prayer buttons are created once and matched to the model's list by position.
 */
#include "screens/practice/JadTrainerView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "foundation/EnumText.h"
#include "screens/practice/JadCueTileView.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// Labels keep the order of `modes()`, because the menu's handler turns the chosen index back into
// a mode through that same list.
QStringList jadModeLabels() {
    QStringList labels;
    for (const JadDrillMode mode : JadTrainerModel::modes()) {
        labels << toQString(toString(mode));
    }
    return labels;
}

OrvaneButton* jadControlButton(const QString& text, OrvaneButtonRole role, bool compact) {
    auto* button = new OrvaneButton(text, role, compact);
    // Keys belong to the screen, so a clicked button never takes them.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// The model is created in the initializer list because the body already reads its mode and prayer
// buttons while building the controls.
JadTrainerView::JadTrainerView(TrainerResultStore& store, UserDefaults& defaults, const MonotonicClock& clock,
                               DrillTickTimer& timer, CueAudioSink& audio, QWidget* parent)
    : QWidget(parent), model_(std::make_unique<JadTrainerModel>(store, defaults, clock, timer, audio)) {
    setObjectName(QStringLiteral("jad-trainer"));
    // Without a focus policy the screen could not take focus by click or Tab, and `keyPressEvent`
    // would miss the keys.
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(16);

    // Header: title and caption, the mode menu, the audio-cue switch. The
    // menu goes under the titles when both do not fit side by side.
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* titleRow = new FoldingRow(4, 8);
    titleRow->setObjectName(QStringLiteral("jad-trainer-title-row"));
    auto* titles = new QWidget;
    auto* titleLines = new QVBoxLayout(titles);
    titleLines->setContentsMargins(0, 0, 0, 0);
    titleLines->setSpacing(4);
    titleLines->addWidget(
        new PlainLabel(QStringLiteral("Jad prayer trainer"), TextStyle::screenTitle, ColorToken::textPrimary));
    caption_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary);
    caption_->setWordWrap(true);
    titleLines->addWidget(caption_);
    titleRow->addWidget(titles, 1);
    modeDropdown_ =
        new OrvaneDropdown(QStringLiteral("Mode"), jadModeLabels(), toQString(toString(model_->mode())), 170);
    modeDropdown_->setObjectName(QStringLiteral("jad-trainer-mode"));
    titleRow->addWidget(modeDropdown_, 0, Qt::AlignTop);
    header->addWidget(titleRow);
    audioCues_ = new QCheckBox(QStringLiteral("Audio cues"));
    audioCues_->setFont(OrvaneTheme::font(TextStyle::caption));
    audioCues_->setFocusPolicy(Qt::NoFocus);
    header->addWidget(audioCues_);
    root->addLayout(header);

    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised);
    auto* body = panel->contentLayout();
    body->setSpacing(16);

    auto* grid = new QWidget;
    // The grid starts empty; the `refresh` at the end of the constructor fills it.
    tileGrid_ = new QGridLayout(grid);
    tileGrid_->setContentsMargins(0, 0, 0, 0);
    tileGrid_->setSpacing(8);
    body->addWidget(grid);

    // The rows below keep to one line while it fits and stack at the left
    // in a narrow window rather than holding the page wider than it.
    auto* prayers = new FoldingRow(12, 8);
    prayers->setObjectName(QStringLiteral("jad-trainer-prayers"));
    prayers->addStretch(1);
    for (const auto& button : model_->prayerButtons()) {
        auto* made = jadControlButton(toQString(button.label), OrvaneButtonRole::secondary, true);
        made->setLeadingSymbol(toQString(button.symbol));
        // The prayer is captured by value, since `button` refers to a list element that does not
        // outlive the loop.
        connect(made, &OrvaneButton::clicked, this, [this, prayer = button.prayer] { model_->setPrayer(prayer); });
        // Buttons are stored in the model's order, so that `refresh` can pair entry i with button
        // i.
        prayerButtons_.push_back(made);
        prayers->addWidget(made);
    }
    prayers->addStretch(1);
    body->addWidget(prayers);

    auto* healerRow = new FoldingRow(6, 8);
    healerRow->setObjectName(QStringLiteral("jad-trainer-healers"));
    // The row is kept as a member so that `refresh` can hide the count and the tag button
    // together.
    healerRow_ = healerRow;
    auto* count = new QWidget;
    auto* countLine = new QHBoxLayout(count);
    countLine->setContentsMargins(0, 0, 0, 0);
    countLine->setSpacing(6);
    countLine->addWidget(
        new PlainLabel(SymbolGlyphs::glyph("cross.case.fill"), SymbolGlyphs::font(15), ColorToken::textSecondary));
    healerText_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::textPrimary);
    countLine->addWidget(healerText_);
    healerRow->addWidget(count);
    healerRow->addStretch(1);
    auto* tag = jadControlButton(QStringLiteral("Tag one healer"), OrvaneButtonRole::secondary, true);
    healerRow->addWidget(tag);
    body->addWidget(healerRow_);

    auto* session = new FoldingRow(8, 8);
    session->setObjectName(QStringLiteral("jad-trainer-session"));
    auto* controls = new FoldingRow(8, 8);
    controls->setObjectName(QStringLiteral("jad-trainer-controls"));
    play_ = jadControlButton(QStringLiteral("Play"), OrvaneButtonRole::primary, false);
    step_ = jadControlButton(QStringLiteral("Step"), OrvaneButtonRole::secondary, true);
    restart_ = jadControlButton(QStringLiteral("Restart"), OrvaneButtonRole::secondary, true);
    save_ = jadControlButton(QStringLiteral("Save result"), OrvaneButtonRole::secondary, true);
    for (auto* button : {play_, step_, restart_, save_}) {
        controls->addWidget(button);
    }
    session->addWidget(controls);
    session->addStretch(1);
    auto* readouts = new QWidget;
    auto* readoutLine = new QHBoxLayout(readouts);
    readoutLine->setContentsMargins(0, 0, 0, 0);
    readoutLine->setSpacing(20);
    tick_ = new PlainLabel(QString(), OrvaneTheme::digitsFont(TextStyle::secondary), ColorToken::textSecondary);
    accuracy_ = new PlainLabel(QString(), OrvaneTheme::digitsFont(TextStyle::secondary), ColorToken::textPrimary);
    readoutLine->addWidget(tick_);
    readoutLine->addWidget(accuracy_);
    session->addWidget(readouts);
    body->addWidget(session);

    status_ = new PlainLabel(QString(), TextStyle::bodyEmphasis, ColorToken::textSecondary);
    status_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("jad-trainer-status"));
    body->addWidget(status_);
    root->addWidget(panel);
    root->addStretch(1);

    connect(modeDropdown_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        const auto modes = JadTrainerModel::modes();
        // The index is checked before the cast, as -1 for no selection would turn into a huge
        // unsigned index.
        if (index >= 0 && index < static_cast<int>(modes.size())) {
            model_->setMode(modes[static_cast<std::size_t>(index)]);
        }
    });
    connect(audioCues_, &QCheckBox::toggled, this, [this](bool on) {
        // Passing on only a real difference keeps a toggle that matches the model from setting the
        // same value again.
        if (on != model_->audioCues()) {
            model_->setAudioCues(on);
        }
    });
    connect(tag, &OrvaneButton::clicked, this, [this] { model_->tagHealer(); });
    connect(play_, &OrvaneButton::clicked, this, [this] { model_->togglePlaying(); });
    connect(step_, &OrvaneButton::clicked, this, [this] { model_->advance(); });
    connect(restart_, &OrvaneButton::clicked, this, [this] { model_->resetSession(); });
    connect(save_, &OrvaneButton::clicked, this, [this] { model_->saveResult(); });
    // Both signals lead to the same full refresh. The connections are declared after `model_`, so
    // they are destroyed before it.
    modelConnection_ = model_->changed().connect([this] { refresh(); });
    storeConnection_ = store.changed().connect([this] { refresh(); });
    // The labels were created with empty text, so this first call gives them their content without
    // waiting for a signal.
    refresh();
}

JadTrainerView::~JadTrainerView() = default;

// Reuses the tile widgets while the number of tiles and columns stays the same, so an ordinary
// tick only updates their content. A different count or column number replaces them all. The
// labels and cues are then written in either case.
void JadTrainerView::rebuildTiles() {
    const auto wanted = model_->tiles();
    const int columns = model_->columns();
    if (tiles_.size() != wanted.size() || tileColumns_ != columns) {
        for (auto* tile : tiles_) {
            // Deleting a widget also takes it out of its parent and its layout, so the grid keeps
            // no entry for it.
            delete tile;
        }
        tiles_.clear();
        // A grid layout remembers the stretch of a column after its widgets are gone. Going from
        // three columns to one without this reset would leave two empty columns sharing the width.
        for (int c = 0; c < tileColumns_; ++c) {
            tileGrid_->setColumnStretch(c, 0);
        }
        tileColumns_ = columns;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            auto* tile = new JadCueTileView;
            // Tiles fill row by row: with two columns, tile 2 lands in row 1, column 0. The column
            // count must be above zero whenever there are tiles, as it is the divisor here.
            tileGrid_->addWidget(tile, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
            tiles_.push_back(tile);
        }
        for (int c = 0; c < columns; ++c) {
            // Equal stretch gives the columns equal shares of any spare width.
            tileGrid_->setColumnStretch(c, 1);
        }
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // The possible labels depend on the tile's position and the mode, so they are set even on
        // reused tiles; a mode change can keep the same grid. `setTile` comes second, so when the
        // label changes the final height is measured without the old one.
        tiles_[i]->setPossibleLabels(JadCueTile::everyLabel(static_cast<std::int64_t>(i), model_->mode()));
        tiles_[i]->setTile(wanted[i]);
    }
}

// Copies the model's state into the widgets. It is safe to call at any time after construction,
// because it takes no account of what changed and reads each value afresh.
void JadTrainerView::refresh() {
    caption_->setText(toQString(model_->caption()));
    modeDropdown_->setSelection(toQString(toString(model_->mode())));
    {
        // `setChecked` emits `toggled` when the state changes. Blocking it keeps a refresh from
        // coming back into the model as if the user had clicked; the inner scope ends the block
        // right after.
        const QSignalBlocker quiet(audioCues_);
        audioCues_->setChecked(model_->audioCues());
    }
    rebuildTiles();
    const auto buttons = model_->prayerButtons();
    // Both lengths bound the loop, as the buttons were made from an earlier call to
    // `prayerButtons()`.
    for (std::size_t i = 0; i < buttons.size() && i < prayerButtons_.size(); ++i) {
        prayerButtons_[i]->setText(toQString(buttons[i].label));
        // The selected prayer is shown by the primary role, and resetting the others to secondary
        // clears the previous choice.
        prayerButtons_[i]->setRole(buttons[i].selected ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary);
    }
    healerRow_->setVisible(model_->showsHealers());
    healerText_->setText(toQString(model_->healerText()));
    play_->setText(toQString(model_->playLabel()));
    save_->setEnabled(model_->canSave());
    tick_->setText(toQString(model_->tickText()));
    accuracy_->setText(toQString(model_->accuracyText()));
    status_->setText(toQString(model_->resultText()));
}

void JadTrainerView::keyPressEvent(QKeyEvent* event) {
    // The model gets the typed text, not a key code, so Shift changes what it sees and a modifier
    // pressed alone arrives as an empty string. A key it does not take goes to the base class,
    // which leaves it for the parent widget.
    if (model_->handleKey(event->text().toStdString())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvane
