/*
 * Shows a death with a grave countdown in two prebuilt arrangements, wide and narrow, of which
 * FirstFittingContainer shows one. Each arrangement has its own labels, gathered in vectors as
 * they are built, so every update is written to both and a change of width reveals current text.
 * The timer and the setters all end in tick, which works out the remaining time from the death,
 * the grave length and the clock. The arrangements must be built before the first tick, and the
 * wide one first, because countdownLabel relies on that order.
 */
#include "screens/today/TodayGraveAssistantCard.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "features/today/TodayGraveAssistantCardContent.h"
#include "screens/today/TodayCardCloseButton.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SteadyWidthLabel.h"
#include "ui/QtText.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

TodayGraveAssistantCard::TodayGraveAssistantCard(DeathRecord death, std::int64_t graveMinutes, QWidget* parent)
    : OrvaneParchmentCard(parent),
      death_(std::move(death)),
      graveMinutes_(graveMinutes),
      clock_([] { return std::chrono::system_clock::now(); }) {
    setObjectName(QStringLiteral("today-grave-assistant"));
    arrangements_ = new FirstFittingContainer(this);
    // The members set in the initializer list are read while the arrangements are built. Building
    // wide before narrow puts the wide labels at index 0 and the narrow ones at index 1.
    wide_ = makeArrangement(true);
    narrow_ = makeArrangement(false);
    arrangements_->addArrangement(wide_);
    arrangements_->addArrangement(narrow_);
    contentLayout()->addWidget(arrangements_);
    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &TodayGraveAssistantCard::tick);
    ticker_->start();
    // The countdown labels start out empty and the timer first fires after a second, so the first
    // figure is written here.
    tick();
}

// The clock must be callable, since tick calls it before this returns.
void TodayGraveAssistantCard::setClock(Clock clock) {
    clock_ = std::move(clock);
    tick();
}

void TodayGraveAssistantCard::tick() {
    // Worked out afresh from the clock instead of counted down, so a late or missed timer tick
    // leaves no lasting error.
    const double remaining = TodayGraveAssistantCardContent::remainingSeconds(death_.at, graveMinutes_, clock_());
    const QString text = toQString(TodayGraveAssistantCardContent::countdownText(remaining));
    const ColorToken color =
        TodayGraveAssistantCardContent::isExpired(remaining) ? ColorToken::accentWine : ColorToken::textParchment;
    for (SteadyWidthLabel* label : countdownLabels_) {
        label->setFigure(text);
        if (color != shownColor_) {
            label->setColorToken(color);
        }
    }
    // Stored only after the loop, so both labels get a new colour. On the first expired tick both
    // turn wine, and later ticks skip the colour until a newer death brings parchment back. Stored
    // inside the loop, it would make the second label miss the change.
    shownColor_ = color;
}

namespace {

// Leaves a label alone when its line stays the same, as the cause does when a second death has the
// same killer.
void writeGraveText(const std::vector<PlainLabel*>& labels, const QString& text) {
    for (PlainLabel* label : labels) {
        if (label->text() != text) {
            label->setText(text);
        }
    }
}

}  // namespace

void TodayGraveAssistantCard::setDeath(DeathRecord death, std::int64_t graveMinutes) {
    death_ = std::move(death);
    graveMinutes_ = graveMinutes;
    // Reads from death_, because the parameter has been moved from by now.
    writeGraveText(headlineLabels_, toQString(TodayGraveAssistantCardContent::headline(death_.location)));
    writeGraveText(causeLabels_, toQString(TodayGraveAssistantCardContent::cause(death_.killer)));
    for (SteadyWidthLabel* fee : feeLabels_) {
        fee->setFigure(toQString(TodayGraveAssistantCardContent::feeEstimate(death_.valueLostGP)));
    }
    // Brings the countdown to the new death at once instead of leaving the old figure up until the
    // next timer tick.
    tick();
}

SteadyWidthLabel* TodayGraveAssistantCard::countdownLabel() const {
    // Anything other than the narrow arrangement counts as wide, so the wide label is also the
    // answer if neither is current.
    const bool narrow = arrangements_->currentArrangement() == narrow_;
    return countdownLabels_.at(narrow ? 1 : 0);
}

QWidget* TodayGraveAssistantCard::makeArrangement(bool wide) {
    auto* arrangement = new QWidget(this);
    arrangement->setObjectName(wide ? QStringLiteral("today-grave-assistant-wide")
                                    : QStringLiteral("today-grave-assistant-narrow"));
    if (wide) {
        auto* row = new QHBoxLayout(arrangement);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        // Unwrapped lines make this arrangement ask for their whole width, and that is what lets
        // it fail to fit and give way to the narrow one.
        row->addWidget(makeCopy(arrangement, false), 0, Qt::AlignVCenter);
        row->addStretch(1);
        // Keeps a gap before the countdown even when the stretch has shrunk to nothing.
        row->addSpacing(12);
        row->addWidget(makeCountdown(arrangement), 0, Qt::AlignVCenter);
        row->addWidget(makeCloseButton(arrangement), 0, Qt::AlignVCenter);
    } else {
        auto* column = new QVBoxLayout(arrangement);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* top = new QHBoxLayout;
        top->setSpacing(12);
        top->addWidget(makeCopy(arrangement, true), 1, Qt::AlignVCenter);
        top->addWidget(makeCloseButton(arrangement), 0, Qt::AlignVCenter);
        column->addLayout(top);
        column->addWidget(makeCountdown(arrangement), 0, Qt::AlignLeft);
    }
    return arrangement;
}

// Adds one headline and one cause label to the shared vectors on each call, so it must run exactly
// once per arrangement.
QWidget* TodayGraveAssistantCard::makeCopy(QWidget* parent, bool wraps) {
    auto* copy = new QWidget(parent);
    auto* row = new QHBoxLayout(copy);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::sessionGrave, 40, copy), 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* headline = new PlainLabel(toQString(TodayGraveAssistantCardContent::headline(death_.location)),
                                    TextStyle::bodyEmphasis, ColorToken::textParchment, copy);
    headline->setObjectName(QStringLiteral("today-grave-headline"));
    // The narrow arrangement is the last one offered: its lines wrap rather
    // than hold the card wider than the window.
    headline->setWordWrap(wraps);
    headlineLabels_.push_back(headline);
    lines->addWidget(headline);
    auto* cause = new PlainLabel(toQString(TodayGraveAssistantCardContent::cause(death_.killer)), TextStyle::caption,
                                 ColorToken::textParchmentMuted, copy);
    cause->setObjectName(QStringLiteral("today-grave-cause"));
    cause->setWordWrap(wraps);
    causeLabels_.push_back(cause);
    lines->addWidget(cause);
    row->addLayout(lines, 1);
    return copy;
}

QWidget* TodayGraveAssistantCard::makeCountdown(QWidget* parent) {
    auto* countdown = new QWidget(parent);
    auto* lines = new QVBoxLayout(countdown);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    // The colour here must match the initial shownColor_. tick sets a colour only when it differs
    // from that, so another starting colour would stay until the grave expires.
    auto* remaining = new SteadyWidthLabel(QString(), OrvaneTheme::tabularFiguresFont(TextStyle::timer),
                                           ColorToken::textParchment, countdown);
    remaining->setObjectName(QStringLiteral("today-grave-countdown"));
    countdownLabels_.push_back(remaining);
    lines->addWidget(remaining);
    auto* fee = new SteadyWidthLabel(toQString(TodayGraveAssistantCardContent::feeEstimate(death_.valueLostGP)),
                                     OrvaneTheme::font(TextStyle::caption), ColorToken::textParchmentMuted, countdown);
    fee->setObjectName(QStringLiteral("today-grave-fee"));
    feeLabels_.push_back(fee);
    lines->addWidget(fee);
    return countdown;
}

// Both arrangements' buttons raise the same signal. The card neither hides itself nor stops its
// timer on a click; that is left to whoever handles dismissRequested.
QWidget* TodayGraveAssistantCard::makeCloseButton(QWidget* parent) {
    auto* close = new TodayCardCloseButton(parent);
    connect(close, &QAbstractButton::clicked, this, &TodayGraveAssistantCard::dismissRequested);
    return close;
}

}  // namespace orvane
