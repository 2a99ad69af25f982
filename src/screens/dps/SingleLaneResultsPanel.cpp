/*
 * Lists one lane's results as label and value rows followed by notes, or shows a prompt in their
 * place. setResult() gets all its texts from DpsResultsContent::build() and rebuilds the whole
 * panel each time, keeping neither the output nor the target.
 */
#include "screens/dps/SingleLaneResultsPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/dps/DpsResultsContent.h"
#include "screens/dps/DpsLayoutReset.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

SingleLaneResultsPanel::SingleLaneResultsPanel(QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent) {
    setObjectName(QStringLiteral("dps-results"));
    contentLayout()->setSpacing(12);
    // Starts with neither output nor target, so the panel has content before the first result.
    setResult(std::nullopt, std::nullopt);
}

void SingleLaneResultsPanel::setResult(const std::optional<DpsOutput>& output,
                                       const std::optional<GameMonsterStats>& target) {
    const auto content = DpsResultsContent::build(output, target);
    QVBoxLayout* layout = contentLayout();
    resetDpsLayout(layout);
    layout->addWidget(new OrvaneSectionHeader(QStringLiteral("Results"), QStringLiteral("Estimate"), {}, this));
    // A prompt ends the drawing here: rows and notes are not shown beside it, even if the content
    // holds some.
    if (content.prompt) {
        auto* prompt = new PlainLabel(toQString(*content.prompt), TextStyle::caption, ColorToken::textSecondary, this);
        prompt->setObjectName(QStringLiteral("dps-results-prompt"));
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
        return;
    }
    for (const auto& row : content.rows) {
        // Each row is a widget of its own, so it can carry the label as its accessible name, and
        // it owns the two labels inside it.
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("dps-result-row"));
        line->setAccessibleName(toQString(row.label));
        auto* rowLayout = new QHBoxLayout(line);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(new PlainLabel(toQString(row.label), TextStyle::body, ColorToken::textPrimary, line));
        rowLayout->addSpacing(12);
        // The stretch pushes the value to the right edge, while the fixed 12 before it remains as
        // the smallest gap when the row is narrow.
        rowLayout->addStretch(1);
        auto* value = new PlainLabel(toQString(row.value), OrvaneTheme::digitsFont(TextStyle::bodyEmphasis),
                                     ColorToken::textPrimary, line);
        value->setObjectName(QStringLiteral("dps-result-value"));
        rowLayout->addWidget(value);
        layout->addWidget(line);
    }
    // Notes come after the last row and wrap, so a long one grows in height and does not widen the
    // panel.
    for (const auto& note : content.notes) {
        auto* label = new PlainLabel(toQString(note), TextStyle::caption, ColorToken::textSecondary, this);
        label->setObjectName(QStringLiteral("dps-results-note"));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
}

}  // namespace orvane
