/*
 * Builds the Sol drill screen once; after that only texts, button roles and the Save button's
 * enabled state change. A click goes to `SolTrainerModel` and never touches a label directly. The
 * model's change signal then leads to refresh(), which rereads what it shows from the model. The
 * result store's signal takes the same path, so a change made to the store elsewhere also reaches
 * this screen.
 */
#include "screens/practice/SolTrainerView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/EnumText.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

// The model is made in the initializer list because the body already reads its session. The
// verification line is read just once here: refresh() does not touch it, so it keeps the wording
// it had at construction.
SolTrainerView::SolTrainerView(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer,
                               QWidget* parent)
    : QWidget(parent), model_(std::make_unique<SolTrainerModel>(store, clock, timer)) {
    setObjectName(QStringLiteral("sol-trainer"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard);
    auto* body = panel->contentLayout();
    body->setSpacing(12);
    body->addWidget(new OrvaneSectionHeader(QStringLiteral("Sol timing drill"), QStringLiteral("Approximate")));
    auto* verification =
        new PlainLabel(toQString(model_->session().verification()), TextStyle::caption, ColorToken::accentClay);
    verification->setWordWrap(true);
    body->addWidget(verification);

    auto* tellRow = new QHBoxLayout;
    tellRow->setSpacing(10);
    tellRow->addWidget(
        new PlainLabel(SymbolGlyphs::glyph("shield.lefthalf.filled"), SymbolGlyphs::font(34), ColorToken::accentAmber));
    // The tell, accuracy and message labels start empty; the refresh() that ends the constructor
    // gives them their first text.
    tell_ = new PlainLabel(QString(), TextStyle::sectionTitle, ColorToken::textPrimary);
    tell_->setObjectName(QStringLiteral("sol-trainer-tell"));
    tellRow->addWidget(tell_);
    tellRow->addStretch(1);
    accuracy_ = new PlainLabel(QString(), OrvaneTheme::digitsFont(TextStyle::body), ColorToken::textPrimary);
    tellRow->addWidget(accuracy_);
    body->addLayout(tellRow);

    // Stacked at the left in a narrow window: side by side the four are
    // wider than the page.
    auto* responseRow = new FoldingRow(8, 8);
    responseRow->setObjectName(QStringLiteral("sol-trainer-responses"));
    // Buttons are stored in the order of responses(), and refresh() pairs them with that list by
    // index, so the two orders must stay equal. Each handler captures its own copy of the
    // response, which stays valid after the loop ends.
    for (const SolResponse response : SolTrainerModel::responses()) {
        auto* button = new OrvaneButton(toQString(toString(response)), OrvaneButtonRole::secondary, true);
        connect(button, &OrvaneButton::clicked, this, [this, response] { model_->setResponse(response); });
        responses_.push_back(button);
        responseRow->addWidget(button);
    }
    responseRow->addStretch(1);
    body->addWidget(responseRow);

    message_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::textSecondary);
    message_->setWordWrap(true);
    message_->setObjectName(QStringLiteral("sol-trainer-message"));
    body->addWidget(message_);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    play_ = new OrvaneButton(QStringLiteral("Play"), OrvaneButtonRole::primary, true);
    step_ = new OrvaneButton(QStringLiteral("Step"), OrvaneButtonRole::secondary, true);
    save_ = new OrvaneButton(QStringLiteral("Save result"), OrvaneButtonRole::secondary, true);
    for (auto* button : {play_, step_, save_}) {
        controls->addWidget(button);
    }
    controls->addStretch(1);
    body->addLayout(controls);
    root->addWidget(panel);
    root->addStretch(1);

    connect(play_, &OrvaneButton::clicked, this, [this] { model_->togglePlaying(); });
    connect(step_, &OrvaneButton::clicked, this, [this] { model_->advance(); });
    connect(save_, &OrvaneButton::clicked, this, [this] { model_->save(); });
    // Connected only after every widget exists, since refresh() writes to all of them. Both
    // connection members are declared after `model_`, so they are destroyed before it.
    modelConnection_ = model_->changed().connect([this] { refresh(); });
    storeConnection_ = store.changed().connect([this] { refresh(); });
    refresh();
}

SolTrainerView::~SolTrainerView() = default;

// The chosen response is shown by role alone: with the second one chosen, button 1 becomes primary
// and the others go back to secondary. The loop is bounded by both lists, so a difference in
// length cannot read past either.
void SolTrainerView::refresh() {
    tell_->setText(toQString(model_->tellText()));
    accuracy_->setText(toQString(model_->accuracyText()));
    const auto chosen = model_->session().response;
    const auto all = SolTrainerModel::responses();
    for (std::size_t i = 0; i < responses_.size() && i < all.size(); ++i) {
        responses_[i]->setRole(chosen == all[i] ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary);
    }
    message_->setText(toQString(model_->message()));
    play_->setText(toQString(model_->playLabel()));
    save_->setEnabled(model_->canSave());
}

}  // namespace orvane
