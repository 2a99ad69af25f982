/*
 * Shows the model's grow timers as rows and keeps their countdowns current. reload() throws the
 * old content away and builds a new widget tree, while tick() only touches the labels recorded in
 * countdowns_. Those records are raw pointers into the current tree, so the two must be replaced
 * together. The ticker runs from the first reload() that finds timers until one that finds none.
 * Dismiss only tells the model; the row goes at the next reload().
 */
#include "screens/plans/PlansTimersPanel.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

#include "features/plans/PlansPageModel.h"
#include "features/plans/TimerCountdown.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// Fractions of a second are kept, and the result turns negative once the ready time has passed: 90
// seconds ahead gives 90.0, 30 seconds late gives -30.0.
double plansRemainingSeconds(Instant readyAt, Instant now) {
    return std::chrono::duration<double>(readyAt - now).count();
}

}  // namespace

PlansTimersPanel::PlansTimersPanel(PlansPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("plans-timers"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panel_ = new OrvanePanel(OrvaneSurfaceRole::header, false, false, this);
    outer->addWidget(panel_);
    body_ = panel_->contentLayout();
    body_->setSpacing(12);
    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, [this] { tick(); });
    reload();
}

bool PlansTimersPanel::isTicking() const { return ticker_->isActive(); }

QList<PlainLabel*> PlansTimersPanel::countdownLabels() const {
    QList<PlainLabel*> labels;
    for (const auto& countdown : countdowns_) {
        labels.push_back(countdown.label);
    }
    return labels;
}

void PlansTimersPanel::reload() {
    if (content_ != nullptr) {
        // A Dismiss click can lead here while its button is still handling it.
        content_->hide();
        content_->deleteLater();
    }
    // The old labels and buttons are about to be deleted, so their pointers are dropped in the
    // same call, before another tick could reach them.
    countdowns_.clear();
    dismissButtons_.clear();
    empty_ = nullptr;
    // Every widget of this build sits under content_, so deleting that one widget later removes
    // the header and all the rows.
    content_ = new QWidget(panel_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const auto& timers = model_.growTimers();
    detail_ = QStringLiteral("%1 active").arg(timers.size());
    column->addWidget(new OrvaneSectionHeader(QStringLiteral("Timers"), detail_, QString(), content_));
    if (timers.empty()) {
        ticker_->stop();
        empty_ =
            new PlainLabel(QStringLiteral("No active timers. Start one for herbs, birdhouses, or any custom reminder."),
                           TextStyle::secondary, ColorToken::textSecondary, content_);
        empty_->setObjectName(QStringLiteral("plans-timers-empty"));
        empty_->setWordWrap(true);
        column->addWidget(empty_);
    } else {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(8);
        const LocalizedFormatter formatter;
        // One reading of the clock serves all rows, so timers with the same ready time start with
        // the same countdown.
        const Instant now = model_.now();
        for (const auto& timer : timers) {
            rows->addWidget(makeRow(timer, now, formatter));
        }
        column->addLayout(rows);
        // Starting an active QTimer would restart its interval, and frequent reloads could then
        // keep putting off the next tick.
        if (!ticker_->isActive()) {
            ticker_->start();
        }
    }
    // The old content may still be in this layout, but a hidden widget takes no room, so the new
    // one takes its place at once.
    body_->addWidget(content_);
}

// Builds one row and also records its countdown label and Dismiss button, in the order of the
// model's timers. It needs content_ to be the new widget already, since the row is made as its
// child.
QWidget* PlansTimersPanel::makeRow(const GrowTimer& timer, Instant now, const LocalizedFormatter& formatter) {
    auto* rowWidget = new QWidget(content_);
    rowWidget->setObjectName(QStringLiteral("plans-timer-row"));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::sessionHourglass, 38, rowWidget));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* label = new PlainLabel(toQString(timer.label), TextStyle::bodyEmphasis, ColorToken::textPrimary, rowWidget);
    label->setObjectName(QStringLiteral("plans-timer-label"));
    texts->addWidget(label);
    auto* readyAt = new PlainLabel(toQString(formatter.shortTime(timer.readyAt)), TextStyle::caption,
                                   ColorToken::textSecondary, rowWidget);
    readyAt->setObjectName(QStringLiteral("plans-timer-ready-at"));
    texts->addWidget(readyAt);
    row->addLayout(texts, 1);
    // The same display call as in tick(), so a fresh row and a ticking one show the same text and
    // color for the same time left.
    const auto shown = TimerCountdown::display(plansRemainingSeconds(timer.readyAt, now));
    auto* countdown = new PlainLabel(toQString(shown.text), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                     shown.color, rowWidget);
    countdown->setObjectName(QStringLiteral("plans-timer-countdown"));
    countdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for "00:00" and "Ready", so a tick never moves the row.
    countdown->setMinimumWidth(QFontMetrics(countdown->font()).horizontalAdvance(QStringLiteral("000h 00m")));
    row->addWidget(countdown);
    // The color is stored along with the label so that tick() can tell when it has changed.
    countdowns_.push_back({timer.readyAt, countdown, shown.color});
    auto* dismiss = new OrvaneButton(QStringLiteral("Dismiss"), OrvaneButtonRole::quiet, true, rowWidget);
    dismiss->setObjectName(QStringLiteral("plans-timer-dismiss"));
    // The click comes long after this call, when the `timer` reference may no longer be valid, so
    // the handler keeps its own copy of the id.
    const std::string id = timer.id;
    connect(dismiss, &QAbstractButton::clicked, this, [this, id] { model_.dismissGrowTimer(id); });
    dismissButtons_.push_back(dismiss);
    row->addWidget(dismiss);
    return rowWidget;
}

// Works from the stored ready times and doesn't read the timer list, so a timer added to or
// removed from the model shows up only after reload(). Time left is computed anew from the clock,
// so a late or skipped tick causes no drift.
void PlansTimersPanel::tick() {
    const Instant now = model_.now();
    for (auto& countdown : countdowns_) {
        const auto shown = TimerCountdown::display(plansRemainingSeconds(countdown.readyAt, now));
        const QString text = toQString(shown.text);
        // Text and color are written only when they differ, which spares a repaint when the
        // display is the same as a second ago.
        if (countdown.label->text() != text) {
            countdown.label->setText(text);
        }
        if (countdown.color != shown.color) {
            countdown.color = shown.color;
            countdown.label->setColorToken(shown.color);
        }
    }
}

}  // namespace orvane
