#include "screens/today/TodaySuggestionCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodaySuggestionCardContent.h"
#include "screens/today/TodaySuggestionSymbol.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {

TodaySuggestionCard* TodaySuggestionCard::coach(const TodaySuggestionRule& rule, QWidget* parent) {
    return new TodaySuggestionCard("sparkles", rule.title, rule.because,
                                   TodaySuggestionCardContent::evidenceDestination(rule.evidenceDestination), parent);
}

TodaySuggestionCard* TodaySuggestionCard::practice(const WeaknessSuggestion& suggestion, QWidget* parent) {
    auto* card = new TodaySuggestionCard(
        "target", suggestion.title, suggestion.because,
        TodaySuggestionCardContent::evidenceDestination(suggestion.evidenceDestination), parent);
    card->setObjectName(QStringLiteral("today-weakness-suggestion"));
    card->setAccessibleName(toQString(suggestion.title));
    card->titleRow_->setSpacing(8);
    card->badge_ = new SourceBadge(suggestion.source, card);
    if (const auto tip = TodaySuggestionCardContent::assumptionToolTip(suggestion.inferenceAssumption)) {
        // Plain text: the application's tool-tip filter never reads it as markup.
        card->badge_->setToolTip(toQString(*tip));
        card->badge_->setAccessibleDescription(toQString(*suggestion.inferenceAssumption));
    }
    card->titleRow_->addWidget(card->badge_, 0, Qt::AlignVCenter);
    card->titleRow_->addStretch(1);
    return card;
}

TodaySuggestionCard::TodaySuggestionCard(std::string_view symbolName, const std::string& title,
                                         const std::string& because, RootDestination evidence, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new TodaySuggestionSymbol(symbolName, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    titleRow_ = new QHBoxLayout;
    titleRow_->setContentsMargins(0, 0, 0, 0);
    title_ = new PlainLabel(toQString(title), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    title_->setObjectName(QStringLiteral("today-suggestion-title"));
    title_->setWordWrap(true);
    titleRow_->addWidget(title_, 0, Qt::AlignVCenter);
    column->addLayout(titleRow_);
    because_ = new PlainLabel(toQString(TodaySuggestionCardContent::because(because)), TextStyle::caption,
                              ColorToken::textSecondary, this);
    because_->setObjectName(QStringLiteral("today-suggestion-because"));
    because_->setWordWrap(true);
    column->addWidget(because_);
    row->addLayout(column, 1);
    evidence_ = new OrvaneButton(QStringLiteral("View evidence"), OrvaneButtonRole::secondary, true, this);
    evidence_->setObjectName(QStringLiteral("today-suggestion-evidence"));
    connect(evidence_, &QAbstractButton::clicked, this, [this, evidence] { Q_EMIT destinationRequested(evidence); });
    row->addWidget(evidence_, 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

}  // namespace orvane
