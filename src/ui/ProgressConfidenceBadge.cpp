/*
 * Stacks a badge styled from the assessment's state over its wrapped explanation; both are read
 * once, in the constructor, so a changed assessment needs a new widget.
 */
#include "ui/ProgressConfidenceBadge.h"

#include <QVBoxLayout>

#include "kit/BadgeStyle.h"
#include "ui/OrvaneBadge.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
ProgressConfidenceBadge::ProgressConfidenceBadge(const ProgressConfidenceAssessment& assessment, QWidget* parent)
    : QWidget(parent) {
    const BadgeStyle style = progressConfidenceBadgeStyle(assessment.state);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Left alignment keeps the capsule at its own width, where the column could otherwise stretch
    // it across the widget.
    column->addWidget(new OrvaneBadge(toQString(style.title), style.tint, toQString(style.symbol), this), 0,
                      Qt::AlignLeft);
    auto* explanation = new PlainLabel(QString::fromStdString(assessment.explanation), TextStyle::caption,
                                       ColorToken::textSecondary, this);
    explanation->setWordWrap(true);
    column->addWidget(explanation);
}

}  // namespace orvane
