/*
 * Turns a drill review into display content and builds a card of labels from it. The constructor
 * and setReview() both store the content first and then call build(), which reads nothing else. A
 * rebuild throws away the whole body widget and makes a new one, so no label is updated in place
 * and pointers to the card's inner widgets do not survive it.
 */
#include "practice/DrillDeathReviewPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// A small caption above its value. The column's accessible name joins the two, so "Damage" with
// "42" reads as "Damage 42".
QWidget* deathReviewMetric(const QString& label, const std::string& value, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary, column));
    layout->addWidget(new PlainLabel(toQString(value), OrvaneTheme::digitsFont(TextStyle::bodyEmphasis),
                                     ColorToken::textPrimary, column));
    column->setAccessibleName(label + ' ' + toQString(value));
    return column;
}

}  // namespace

DrillDeathReviewPanel::DrillDeathReviewPanel(const DrillReview& review, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), content_(DrillDeathReviewContent::make(review)) {
    setObjectName(QStringLiteral("tools.practice.deathReview"));
    build();
}

void DrillDeathReviewPanel::setReview(const DrillReview& review) {
    DrillDeathReviewContent next = DrillDeathReviewContent::make(review);
    // Compares the derived content, not the review, so a review that differs only in details the
    // card leaves out keeps the present widgets.
    if (next == content_) {
        return;
    }
    // Stored before build(), which takes its texts from content_.
    content_ = std::move(next);
    build();
}

void DrillDeathReviewPanel::build() {
    // Null on the first build, where delete does nothing. Later it takes the old labels and rows
    // with it, and Qt drops the deleted widget from its layout.
    delete body_;
    // Filled before it is shown, so every part shows with it.
    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    column->addWidget(
        new PlainLabel(QStringLiteral("Death review"), TextStyle::sectionTitle, ColorToken::textPrimary, body_));
    auto* subtitle = new PlainLabel(toQString(content_.subtitle), TextStyle::caption, ColorToken::textSecondary, body_);
    subtitle->setObjectName(QStringLiteral("tools.practice.deathReview.subtitle"));
    column->addWidget(subtitle);

    auto* metrics = new QHBoxLayout;
    metrics->setSpacing(16);
    metrics->addWidget(deathReviewMetric(QStringLiteral("Accuracy"), content_.accuracy, body_), 0, Qt::AlignVCenter);
    metrics->addWidget(deathReviewMetric(QStringLiteral("Damage"), content_.damage, body_), 0, Qt::AlignVCenter);
    metrics->addWidget(deathReviewMetric(QStringLiteral("Best streak"), content_.bestStreak, body_), 0,
                       Qt::AlignVCenter);
    metrics->addWidget(deathReviewMetric(QStringLiteral("Supplies"), content_.supplies, body_), 0, Qt::AlignVCenter);
    // Takes up the spare width, so the metrics stay together at the left.
    metrics->addStretch(1);
    column->addLayout(metrics);

    // With no latencies no label is made, so the column has no empty line or doubled spacing
    // there.
    if (content_.latencies) {
        auto* latencies = new PlainLabel(toQString(*content_.latencies), OrvaneTheme::digitsFont(TextStyle::caption),
                                         ColorToken::textSecondary, body_);
        latencies->setObjectName(QStringLiteral("tools.practice.deathReview.latencies"));
        latencies->setWordWrap(true);
        column->addWidget(latencies);
    }
    // The heading decides for the rows too: without it none are drawn, whatever content_.rows
    // holds.
    if (content_.hitsHeading) {
        auto* heading =
            new PlainLabel(toQString(*content_.hitsHeading), TextStyle::bodyEmphasis, ColorToken::textPrimary, body_);
        heading->setObjectName(QStringLiteral("tools.practice.deathReview.hitsHeading"));
        column->addWidget(heading);
        for (const auto& hit : content_.rows) {
            auto* row = new QWidget(body_);
            // The rows share one object name, so a lookup by name has to expect several matches.
            row->setObjectName(QStringLiteral("tools.practice.deathReview.hit"));
            row->setFont(OrvaneTheme::font(TextStyle::secondary));
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->setSpacing(12);
            auto* damage = new PlainLabel(toQString(hit.damage), TextStyle::bodyEmphasis, ColorToken::accentAmber, row);
            // A fixed width with right alignment makes the damage figures of different rows end at
            // the same edge.
            damage->setFixedWidth(42);
            damage->setAlignment(Qt::AlignRight | Qt::AlignTop);
            rowLayout->addWidget(damage, 0, Qt::AlignTop);
            auto* lines = new QVBoxLayout;
            lines->setSpacing(2);
            lines->addWidget(
                new PlainLabel(toQString(hit.headline), TextStyle::secondary, ColorToken::textPrimary, row));
            // A hit with correct unset shows its prayer line in the same amber as the damage
            // figure; otherwise the line stays muted.
            auto* prayer = new PlainLabel(toQString(hit.prayerLine), TextStyle::caption,
                                          hit.correct ? ColorToken::textSecondary : ColorToken::accentAmber, row);
            prayer->setObjectName(QStringLiteral("tools.practice.deathReview.prayerLine"));
            lines->addWidget(prayer);
            // The stretch gives the text lines the width left beside the 42-point damage column.
            rowLayout->addLayout(lines, 1);
            column->addWidget(row);
        }
    }
    contentLayout()->addWidget(body_);
    // A child added to a parent that is already visible stays hidden until shown, which is the
    // case when setReview() rebuilds a card on screen.
    body_->show();
}

}  // namespace orvane
