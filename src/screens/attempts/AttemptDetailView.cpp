/*
 * Builds the whole panel once, in the constructor, from a single AttemptDetail.
 * AttemptDetailContent::blocks decides up front which blocks appear; the constructor then appends
 * them from top to bottom to the panel's content layout, taking most of the computed wording from
 * AttemptDetailContent. The heading, valueRow and addDivider helpers make the repeated pieces and
 * give them object names. The attempt's id is the one thing kept afterwards, so showing another
 * attempt takes a new view.
 */
#include "screens/attempts/AttemptDetailView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/attempts/AttemptDetailContent.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/TodayDivider.h"

namespace orvane {

// Copies the id and turns the rest into label texts at once. No reference to `detail` is kept, so
// it need live only until the constructor returns.
AttemptDetailView::AttemptDetailView(const AttemptDetail& detail, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), attemptID_(detail.attempt.id) {
    setObjectName(QStringLiteral("attempt-detail"));
    QVBoxLayout* stack = contentLayout();
    stack->setSpacing(12);
    // These flags are the sole guard for the optional values below: durationSeconds() and
    // manualNotes() are dereferenced without another check, so `duration` and `notes` may be true
    // only when those values exist.
    const auto shown = AttemptDetailContent::blocks(detail);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* title = new OrvaneSectionHeader(QStringLiteral("Attempt detail"),
                                          toQString(AttemptDetailContent::headerDetail(detail)));
    title->setObjectName(QStringLiteral("attempt-detail-header"));
    // The title's stretch of 1 takes the spare width, which leaves the badge at its own size
    // against the right edge.
    header->addWidget(title, 1);
    header->addWidget(new SourceBadge(detail.attempt.factSource()), 0, Qt::AlignVCenter);
    stack->addLayout(header);

    if (shown.duration) {
        auto* duration = new PlainLabel(toQString(AttemptDetailContent::durationLabel(*detail.durationSeconds())),
                                        OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary);
        duration->setObjectName(QStringLiteral("attempt-detail-duration"));
        stack->addWidget(duration);
    }
    if (shown.notes) {
        auto* notes = new PlainLabel(toQString(*detail.manualNotes()), TextStyle::secondary, ColorToken::textPrimary);
        notes->setObjectName(QStringLiteral("attempt-detail-notes"));
        // Notes can be longer than the panel is wide; without wrapping, one long line would set
        // the label's minimum width.
        notes->setWordWrap(true);
        stack->addWidget(notes);
    }
    // This block has no divider of its own and follows the duration and notes directly. The blocks
    // after it call addDivider before their heading.
    if (shown.splits) {
        stack->addWidget(heading(QStringLiteral("Splits")));
        for (const auto& split : detail.splits) {
            stack->addWidget(valueRow(toQString(split.label),
                                      toQString(AttemptDetailContent::splitTimeLabel(split.elapsedMilliseconds)),
                                      true));
        }
    }
    if (shown.damage) {
        addDivider(*stack);
        stack->addWidget(heading(QStringLiteral("Damage by source")));
        const LocalizedFormatter formatter;
        // Rows come from damageTotals, not from detail.damage itself, so there is one row for each
        // total it returns.
        for (const auto& total : AttemptDetailContent::damageTotals(detail.damage)) {
            stack->addWidget(valueRow(toQString(total.source), toQString(formatter.grouped(total.total)), true));
        }
    }
    if (shown.supplies) {
        addDivider(*stack);
        stack->addWidget(heading(QStringLiteral("Supplies used")));
        for (const auto& supply : detail.supplies) {
            stack->addWidget(valueRow(toQString(AttemptDetailContent::supplyName(supply)),
                                      toQString(AttemptDetailContent::quantityLabel(supply.quantity)), true));
        }
    }
    if (shown.deathMoment) {
        addDivider(*stack);
        // The heading is given the size of the same list the loop below walks, so its count and
        // the rows agree.
        stack->addWidget(heading(toQString(AttemptDetailContent::deathMomentHeading(detail.deathHits.size()))));
        for (const auto& hit : detail.deathHits) {
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("attempt-detail-death-hit"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(12);
            auto* amount =
                new PlainLabel(QString::number(hit.amount), TextStyle::bodyEmphasis, ColorToken::accentAmber);
            // A fixed width makes the sources line up: with the spacing of 12 they start at 42 +
            // 12 = 54 in each row, whether the amount has one digit or two. Right alignment puts
            // the last digits under each other.
            amount->setFixedWidth(42);
            amount->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // Held at the top so that the amount sits beside the source, not halfway down the
            // two-line column.
            line->addWidget(amount, 0, Qt::AlignTop);
            auto* column = new QVBoxLayout;
            column->setSpacing(2);
            column->addWidget(new PlainLabel(toQString(hit.source), TextStyle::secondary, ColorToken::textPrimary));
            // The text and the warning colour come from two separate calls on the same hit, so a
            // change to one in AttemptDetailContent has to be matched in the other.
            auto* caption = new PlainLabel(
                toQString(AttemptDetailContent::prayerLine(hit)), TextStyle::caption,
                AttemptDetailContent::prayerLineWarns(hit) ? ColorToken::accentAmber : ColorToken::textSecondary);
            caption->setObjectName(QStringLiteral("attempt-detail-prayer-line"));
            column->addWidget(caption);
            line->addLayout(column, 1);
            stack->addWidget(row);
        }
    }
    if (shown.incorrectImpacts) {
        addDivider(*stack);
        stack->addWidget(heading(QStringLiteral("Incorrect prayer impacts")));
        // Goes through the filtered list, not detail.prayerImpacts, which is the unfiltered input.
        for (const auto& impact : AttemptDetailContent::incorrectImpacts(detail.prayerImpacts)) {
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("attempt-detail-impact"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            line->addWidget(new PlainLabel(toQString(AttemptDetailContent::impactWaveLabel(impact)),
                                           TextStyle::secondary, ColorToken::textPrimary));
            line->addWidget(new PlainLabel(toQString(impact.source), TextStyle::secondary, ColorToken::textSecondary));
            // The stretch keeps wave and source together at the left and pushes the prayer label
            // to the right edge.
            line->addStretch(1);
            line->addWidget(new PlainLabel(toQString(AttemptDetailContent::impactPrayerLabel(impact)),
                                           TextStyle::caption, ColorToken::textPrimary));
            stack->addWidget(row);
        }
    }
}

// The label is returned without a parent; adding it to the stack hands it to the panel. A caller
// that does not add it has to delete it.
QWidget* AttemptDetailView::heading(const QString& text) {
    auto* label = new PlainLabel(text, TextStyle::bodyEmphasis, ColorToken::textPrimary);
    label->setObjectName(QStringLiteral("attempt-detail-heading"));
    return label;
}

// Makes a parentless row, to be added to a layout by the caller. The leading label has the
// stretch, so trailing values share the right edge whatever their length. `fixedDigits` picks the
// digits font for the value and leaves the leading text as it is.
QWidget* AttemptDetailView::valueRow(const QString& leading, const QString& trailing, bool fixedDigits) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("attempt-detail-row"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(new PlainLabel(leading, TextStyle::secondary, ColorToken::textPrimary), 1);
    auto* value = fixedDigits
                      ? new PlainLabel(trailing, OrvaneTheme::digitsFont(TextStyle::secondary), ColorToken::textPrimary)
                      : new PlainLabel(trailing, TextStyle::secondary, ColorToken::textPrimary);
    value->setObjectName(QStringLiteral("attempt-detail-value"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(value);
    return row;
}

// Appends at the current end of the stack, so it has to run before the block's heading is added.
void AttemptDetailView::addDivider(QBoxLayout& stack) {
    auto* divider = new TodayDivider;
    divider->setObjectName(QStringLiteral("attempt-detail-divider"));
    stack.addWidget(divider);
}

}  // namespace orvane
