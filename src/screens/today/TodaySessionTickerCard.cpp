/*
 * Keeps two complete copies of the card's contents, a wide and a narrow one, and lets a
 * FirstFittingContainer choose between them. As makeStrip() builds each copy it records the value
 * labels, and later updates go through those lists, so both copies hold the same figures whichever
 * is shown. The work is split: tick() writes the duration from the clock, and setStats() writes
 * the other figures and then calls tick(). Headings and captions are written once, at
 * construction.
 */
#include "screens/today/TodaySessionTickerCard.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "features/today/TodaySessionTickerCardContent.h"
#include "kit/LocalizedFormatter.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SteadyWidthLabel.h"
#include "ui/QtText.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

TodaySessionTickerCard::TodaySessionTickerCard(SessionTickerStats stats, QWidget* parent)
    : OrvaneParchmentCard(parent), stats_(std::move(stats)), clock_([] { return std::chrono::system_clock::now(); }) {
    setObjectName(QStringLiteral("today-session-ticker"));
    arrangements_ = new FirstFittingContainer(this);
    // Each call appends its labels to durationLabels_ and valueLabels_, so making the wide copy
    // first is what puts it first in both lists.
    wide_ = makeArrangement(true);
    narrow_ = makeArrangement(false);
    arrangements_->addArrangement(wide_);
    arrangements_->addArrangement(narrow_);
    contentLayout()->addWidget(arrangements_);
    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &TodaySessionTickerCard::tick);
    ticker_->start();
    // The timer first fires after a full second; this call sets the duration from the clock
    // without that wait.
    tick();
}

// The clock must be callable, since tick() calls it at once and an empty std::function would
// throw.
void TodaySessionTickerCard::setClock(Clock clock) {
    clock_ = std::move(clock);
    tick();
}

// The duration is worked out afresh from the start time on each call, not counted up. If the event
// loop stalls for five seconds, the next tick is right again and no error builds up.
void TodaySessionTickerCard::tick() {
    const double seconds = TodaySessionTickerCardContent::liveDurationSeconds(stats_.startedAt, clock_());
    const QString text = toQString(TodaySessionTickerCardContent::durationText(seconds));
    for (SteadyWidthLabel* label : durationLabels_) {
        // Unchanged text leaves the label alone, so a tick within the same
        // minute repaints nothing.
        label->setFigure(text);
    }
}

bool TodaySessionTickerCard::setStats(SessionTickerStats stats) {
    // Must be read before stats is moved into stats_ below.
    const auto figures = TodaySessionTickerCardContent::statistics(stats);
    // All checks come before the first write, so a refusal leaves the card as it was. The start
    // time has to match because the heading shows it and is not rewritten. The number of figures
    // has to match because columns are made only once: going from three figures to four needs a
    // new card.
    if (stats.sessionID != stats_.sessionID || stats.startedAt != stats_.startedAt ||
        figures.size() != TodaySessionTickerCardContent::statistics(stats_).size()) {
        return false;
    }
    stats_ = std::move(stats);
    // Values are matched by position, so figures[2] goes to the third label of both copies. The
    // captions stay, so statistics() has to keep its figures in the same order.
    for (const auto& labels : valueLabels_) {
        // The first figure is the duration, which the clock writes.
        for (std::size_t index = 1; index < labels.size() && index < figures.size(); ++index) {
            labels[index]->setFigure(toQString(figures[index].value));
        }
    }
    tick();
    return true;
}

// Reads the wide copy's label; tick() gives both copies the same text, so the answer also holds
// while the narrow one is shown.
QString TodaySessionTickerCard::durationText() const {
    return durationLabels_.empty() ? QString() : durationLabels_.front()->text();
}

// Each copy gets its own heading, strip and button, since a widget cannot sit in two layouts. Both
// buttons raise the same signal and share an object name, so a search by name should start from
// one arrangement.
QWidget* TodaySessionTickerCard::makeArrangement(bool wide) {
    auto* arrangement = new QWidget(this);
    arrangement->setObjectName(wide ? QStringLiteral("today-session-ticker-wide")
                                    : QStringLiteral("today-session-ticker-narrow"));
    auto* sessions = new OrvaneButton(QStringLiteral("Sessions"), OrvaneButtonRole::secondary, true, arrangement);
    sessions->setObjectName(QStringLiteral("today-session-ticker-open"));
    connect(sessions, &QAbstractButton::clicked, this, &TodaySessionTickerCard::openSessionsRequested);
    if (wide) {
        auto* row = new QHBoxLayout(arrangement);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        row->addWidget(makeHeading(arrangement), 0, Qt::AlignVCenter);
        row->addStretch(1);
        // The stretch before this can shrink to nothing; the fixed 12 px still keeps heading and
        // strip apart in a tight row.
        row->addSpacing(12);
        row->addWidget(makeStrip(arrangement), 0, Qt::AlignVCenter);
        row->addWidget(sessions, 0, Qt::AlignVCenter);
    } else {
        auto* column = new QVBoxLayout(arrangement);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        // Left alignment holds each part at its own width instead of stretching it over the
        // column.
        column->addWidget(makeHeading(arrangement), 0, Qt::AlignLeft);
        column->addWidget(makeStrip(arrangement), 0, Qt::AlignLeft);
        column->addWidget(sessions, 0, Qt::AlignLeft);
    }
    return arrangement;
}

QWidget* TodaySessionTickerCard::makeHeading(QWidget* parent) {
    auto* heading = new QWidget(parent);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::sessionActive, 36, heading), 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(new PlainLabel(QStringLiteral("Session in progress"), TextStyle::bodyEmphasis,
                                    ColorToken::textParchment, heading));
    const LocalizedFormatter formatter;
    lines->addWidget(new PlainLabel(QStringLiteral("Started ") + toQString(formatter.shortTime(stats_.startedAt)),
                                    TextStyle::caption, ColorToken::textParchmentMuted, heading));
    row->addLayout(lines);
    return heading;
}

QWidget* TodaySessionTickerCard::makeStrip(QWidget* parent) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("today-session-ticker-strip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    const std::vector<TodayCardStatistic> figures = TodaySessionTickerCardContent::statistics(stats_);
    // This reference stays valid only until valueLabels_ grows again, so no other strip may be
    // started inside the loop.
    auto& values = valueLabels_.emplace_back();
    for (std::size_t index = 0; index < figures.size(); ++index) {
        auto* column = new QVBoxLayout;
        column->setSpacing(1);
        auto* value = new SteadyWidthLabel(toQString(figures[index].value),
                                           OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                           ColorToken::textParchment, strip);
        value->setObjectName(QStringLiteral("today-session-ticker-value"));
        values.push_back(value);
        // The duration label goes into both lists, which is why setStats() starts at index 1. With
        // four figures, the finished card has two lists of four value labels and two duration
        // labels.
        if (index == 0) {
            durationLabels_.push_back(value);
        }
        column->addWidget(value);
        auto* label =
            new PlainLabel(toQString(figures[index].label), TextStyle::caption, ColorToken::textParchmentMuted, strip);
        label->setObjectName(QStringLiteral("today-session-ticker-label"));
        column->addWidget(label);
        row->addLayout(column);
    }
    return strip;
}

}  // namespace orvane
