/*
 * Assembles suggestion cards in two steps: the private constructor lays out the symbol, reason and
 * evidence button around an empty titleSlot_, then coach() or practice() puts the title in. A
 * practice title exists in two arrangements, one line and stacked, each with its own label and
 * badge. title_ and the first entry of badges_ belong to the one-line arrangement. Clicking the
 * button emits the destination fixed at construction.
 */
#include "screens/today/TodaySuggestionCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodaySuggestionCardContent.h"
#include "screens/today/TodaySuggestionSymbol.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {

// The constructor leaves title_ null and the slot empty, so a factory has to set both before
// handing out the card.
TodaySuggestionCard* TodaySuggestionCard::coach(const TodaySuggestionRule& rule, QWidget* parent) {
    auto* card = new TodaySuggestionCard(
        "sparkles", rule.because, TodaySuggestionCardContent::evidenceDestination(rule.evidenceDestination), parent);
    card->title_ = makeTitle(rule.title, card);
    card->titleSlot_->addWidget(card->title_);
    return card;
}

TodaySuggestionCard* TodaySuggestionCard::practice(const WeaknessSuggestion& suggestion, QWidget* parent) {
    auto* card = new TodaySuggestionCard(
        "target", suggestion.because, TodaySuggestionCardContent::evidenceDestination(suggestion.evidenceDestination),
        parent);
    card->setObjectName(QStringLiteral("today-weakness-suggestion"));
    card->titleSlot_->addWidget(card->makeBadgedTitle(suggestion));
    return card;
}

// Leaves title_ alone: coach() stores the result there, while the stacked practice title is not
// recorded.
PlainLabel* TodaySuggestionCard::makeTitle(const std::string& title, QWidget* parent) {
    auto* label = new PlainLabel(toQString(title), TextStyle::bodyEmphasis, ColorToken::textPrimary, parent);
    label->setObjectName(QStringLiteral("today-suggestion-title"));
    label->setWordWrap(true);
    return label;
}

// Builds both arrangements up front and adds the preferred one-line form first. Changing the title
// later through title_ would reach only that form.
QWidget* TodaySuggestionCard::makeBadgedTitle(const WeaknessSuggestion& suggestion) {
    auto* fitting = new FirstFittingContainer(this);
    auto* line = new QWidget(fitting);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Not set to wrap, unlike makeTitle(), because this arrangement is meant for a title that fits
    // on one line.
    title_ = new PlainLabel(toQString(suggestion.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, line);
    title_->setObjectName(QStringLiteral("today-suggestion-title"));
    row->addWidget(title_, 0, Qt::AlignVCenter);
    row->addWidget(makeBadge(suggestion, line), 0, Qt::AlignVCenter);
    row->addStretch(1);
    fitting->addArrangement(line);

    auto* stacked = new QWidget(fitting);
    auto* column = new QVBoxLayout(stacked);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(makeTitle(suggestion.title, stacked));
    column->addWidget(makeBadge(suggestion, stacked), 0, Qt::AlignLeft);
    fitting->addArrangement(stacked);
    return fitting;
}

// Runs twice per practice card, so badges_ ends with two entries. The one-line badge must be made
// first, as sourceBadge() returns the front.
SourceBadge* TodaySuggestionCard::makeBadge(const WeaknessSuggestion& suggestion, QWidget* parent) {
    auto* badge = new SourceBadge(suggestion.source, parent);
    if (const auto tip = TodaySuggestionCardContent::assumptionToolTip(suggestion.inferenceAssumption)) {
        // Plain text: the application's tool-tip filter never reads it as markup.
        badge->setToolTip(toQString(*tip));
        // Relies on a tool tip being given only when inferenceAssumption holds a value. The
        // description gets the assumption itself, not the tool tip's text.
        badge->setAccessibleDescription(toQString(*suggestion.inferenceAssumption));
    }
    badges_.push_back(badge);
    return badge;
}

TodaySuggestionCard::TodaySuggestionCard(std::string_view symbolName, const std::string& because,
                                         RootDestination evidence, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Top alignment keeps the symbol level with the title's start when wrapped text makes the card
    // taller.
    row->addWidget(new TodaySuggestionSymbol(symbolName, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // Added ahead of the reason, so a title filled in later still lands above it.
    titleSlot_ = new QVBoxLayout;
    titleSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleSlot_);
    because_ = new PlainLabel(toQString(TodaySuggestionCardContent::because(because)), TextStyle::caption,
                              ColorToken::textSecondary, this);
    because_->setObjectName(QStringLiteral("today-suggestion-because"));
    because_->setWordWrap(true);
    column->addWidget(because_);
    row->addLayout(column, 1);
    evidence_ = new OrvaneButton(QStringLiteral("View evidence"), OrvaneButtonRole::secondary, true, this);
    evidence_->setObjectName(QStringLiteral("today-suggestion-evidence"));
    // The destination is captured by value because the parameter is gone by the time of a click.
    connect(evidence_, &QAbstractButton::clicked, this, [this, evidence] { Q_EMIT destinationRequested(evidence); });
    row->addWidget(evidence_, 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

}  // namespace orvane
