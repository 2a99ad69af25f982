/*
 * Shows a boss's readiness score with a button that folds the factor rows in and out. The
 * constructor builds everything once from the assessment, rows included, and setExpanded()
 * afterwards changes only the button and the visibility of the rows. Without an assessment the
 * constructor stops early, and the button, score and rows stay null for the card's whole life.
 */
#include "screens/codex/CodexReadinessCoachCard.h"

#include <QBoxLayout>

#include "features/codex/CodexInsightText.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// Builds one symbol with a line of text and, if there is a detail, a second smaller line under it.
// The row belongs to `parent`, and the labels made without a parent get the row as theirs through
// the layouts.
QWidget* coachFactorRow(const QString& symbol, ColorToken tint, const QString& line,
                        const std::optional<QString>& detail, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("codex-coach-factor"));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    box->addWidget(new PlainLabel(SymbolGlyphs::glyph(symbol.toStdString()), SymbolGlyphs::font(16), tint), 0,
                   Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* first = new PlainLabel(line, TextStyle::body, ColorToken::textPrimary);
    first->setWordWrap(true);
    lines->addWidget(first);
    if (detail) {
        auto* second = new PlainLabel(*detail, TextStyle::caption, ColorToken::textSecondary);
        second->setWordWrap(true);
        lines->addWidget(second);
    }
    // Until this call `lines` belongs to no widget. Adding it to the box gives its labels their
    // parent.
    box->addLayout(lines, 1);
    return row;
}

}  // namespace

CodexReadinessCoachCard::CodexReadinessCoachCard(std::optional<BossReadinessAssessment> assessment, QWidget* parent)
    : QWidget(parent), assessment_(std::move(assessment)) {
    setObjectName(QStringLiteral("codex-coach-card"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Tests the member, because the parameter has been moved from. The explicit hide() keeps the
    // card hidden when its parent is shown later, and callers of toggleButton(), scoreLabel() and
    // factorRows() must expect null.
    if (!assessment_) {
        hide();
        return;
    }
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, this);
    auto* column = panel->contentLayout();
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(new PlainLabel(QString::fromUtf8(CodexInsightText::coachTitle), TextStyle::sectionTitle,
                                     ColorToken::textPrimary));
    titles->addWidget(new PlainLabel(toQString(CodexInsightText::coachSubtitle(*assessment_)), TextStyle::caption,
                                     ColorToken::textSecondary));
    header->addLayout(titles);
    header->addStretch(1);
    score_ =
        new PlainLabel(QString::number(assessment_->score), OrvaneTheme::tabularFiguresFont(TextStyle::screenTitle),
                       CodexInsightText::scoreColor(assessment_->score), panel);
    score_->setObjectName(QStringLiteral("codex-coach-score"));
    header->addWidget(score_, 0, Qt::AlignTop);
    column->addLayout(header);

    toggle_ = new OrvaneButton(QString::fromUtf8(CodexInsightText::showFactors), OrvaneButtonRole::quiet, true, panel);
    toggle_->setObjectName(QStringLiteral("codex-coach-toggle"));
    column->addWidget(toggle_, 0, Qt::AlignLeft);
    // Reads expanded_ at the time of the click, so the button stays right after setExpanded() was
    // called from outside.
    connect(toggle_, &QAbstractButton::clicked, this, [this] { setExpanded(!expanded_); });

    rows_ = new QWidget(panel);
    auto* rows = new QVBoxLayout(rows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    // A met factor gets the filled check in moss, an unmet one the cross in wine. Without a detail
    // the row has a single line.
    for (const auto& result : assessment_->factors) {
        rows->addWidget(coachFactorRow(
            result.isMet ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle"),
            result.isMet ? ColorToken::accentMoss : ColorToken::accentWine, toQString(result.scoreLine()),
            result.detail ? std::optional<QString>(toQString(*result.detail)) : std::nullopt, rows_));
    }
    if (const auto& telemetry = assessment_->telemetryFactor) {
        auto* row = coachFactorRow(QStringLiteral("waveform.path.ecg"), ColorToken::accentAmber,
                                   toQString(CodexInsightText::telemetryLine(*telemetry)),
                                   toQString(CodexInsightText::telemetryDetail(*telemetry)), rows_);
        // Replaces the name coachFactorRow() gave, so a search for factor rows by object name
        // doesn't find this one.
        row->setObjectName(QStringLiteral("codex-coach-telemetry"));
        rows->addWidget(row);
    }
    column->addWidget(rows_);
    outer->addWidget(panel);
    // expanded_ is already false, but this call hides the rows and sets the arrow. It needs
    // toggle_ and rows_, so it comes last.
    setExpanded(false);
}

// A null toggle_ marks a card without an assessment, which therefore never reports itself
// expanded. Text and arrow name what the next click does: an open card offers to hide. Collapsed
// rows are hidden, not deleted.
void CodexReadinessCoachCard::setExpanded(bool expanded) {
    if (toggle_ == nullptr) {
        return;
    }
    expanded_ = expanded;
    toggle_->setText(QString::fromUtf8(expanded ? CodexInsightText::hideFactors : CodexInsightText::showFactors));
    toggle_->setTrailingSymbol(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    rows_->setVisible(expanded);
}

}  // namespace orvane
