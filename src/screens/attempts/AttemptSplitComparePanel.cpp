/*
 * Puts together the comparison panel in one pass: a heading with the verdict and a share button, a
 * line of chips, then either the table of splits or a hint. The texts come from
 * AttemptSplitCompareContent, and the constructor only arranges them. The verdict and the chips'
 * value labels are kept as members, so chipValues can later report what is on show.
 */
#include "screens/attempts/AttemptSplitComparePanel.h"

#include <QVBoxLayout>

#include "features/attempts/AttemptSplitCompareContent.h"
#include "kit/LocalizedFormatter.h"
#include "screens/attempts/AttemptSplitCompareTable.h"
#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

// The verdict is made in the initializer list because the heading below needs it. `result` is
// still read after that, for the chips and the rows, so it must not be moved from here.
AttemptSplitComparePanel::AttemptSplitComparePanel(AttemptSplitCompareResult result, const std::string& encounterTitle,
                                                   const AttemptTrendSummary& trendSummary,
                                                   std::optional<std::string> rsn, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent),
      verdict_(toQString(AttemptSplitCompareContent::verdict(result, encounterTitle))) {
    setObjectName(QStringLiteral("attempt-split-compare-panel"));
    QVBoxLayout* stack = contentLayout();
    stack->setSpacing(12);

    // The heading and the chips each keep to one row while it fits and stack
    // at the left when the panel is narrower.
    auto* heading = new FoldingRow(12, 8, this);
    heading->addWidget(new OrvaneSectionHeader(toQString(AttemptSplitCompareContent::title), verdict_), 1);
    // Built whether or not there are rows to compare. `rsn` is moved into the button and is not to
    // be read after this.
    share_ = new ShareCardButton(toQString(AttemptSplitCompareContent::shareTitle),
                                 AttemptSplitCompareContent::shareKind(encounterTitle, trendSummary), std::move(rsn));
    share_->setObjectName(QStringLiteral("attempt-trends-share-card"));
    heading->addWidget(share_, 0, Qt::AlignTop);
    stack->addWidget(heading);

    auto* facts = new FoldingRow(16, 8, this);
    facts->setObjectName(QStringLiteral("attempt-split-compare-chips"));
    const LocalizedFormatter formatter;
    for (const AttemptSplitCompareContent::Chip& chip : AttemptSplitCompareContent::chips(result, formatter)) {
        facts->addWidget(metaChip(toQString(chip.title), toQString(chip.value)), 0, Qt::AlignVCenter);
    }
    // Takes up the spare width at the end, so the chips stay together at the left.
    facts->addStretch(1);
    stack->addWidget(facts);

    // Sets either hint_ or table_, never both, so code that uses one of them must allow for the
    // case where the other was made.
    if (result.rows.empty()) {
        hint_ = new PlainLabel(toQString(AttemptSplitCompareContent::noRowsHint), TextStyle::secondary,
                               ColorToken::textSecondary);
        hint_->setObjectName(QStringLiteral("attempt-split-compare-hint"));
        hint_->setWordWrap(true);
        stack->addWidget(hint_);
    } else {
        table_ = new AttemptSplitCompareTable(result.rows);
        stack->addWidget(table_);
    }
}

// Stacks a caption over its value in a parentless widget that the caller adds to a row. Each call
// also appends to chipValues_, so the order of calls is the order chipValues reports.
QWidget* AttemptSplitComparePanel::metaChip(const QString& title, const QString& value) {
    auto* chip = new QWidget;
    auto* column = new QVBoxLayout(chip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(new PlainLabel(title, TextStyle::caption, ColorToken::textSecondary));
    auto* valueLabel =
        new PlainLabel(value, OrvaneTheme::tabularFiguresFont(TextStyle::secondary), ColorToken::textPrimary);
    // A plain pointer for later reading; the label belongs to the chip and goes when the chip is
    // deleted.
    chipValues_.push_back(valueLabel);
    column->addWidget(valueLabel);
    return chip;
}

// Reads the labels themselves rather than the result, so it gives the text as displayed, in chip
// order.
QStringList AttemptSplitComparePanel::chipValues() const {
    QStringList values;
    for (const PlainLabel* label : chipValues_) {
        values << label->text();
    }
    return values;
}

}  // namespace orvane
