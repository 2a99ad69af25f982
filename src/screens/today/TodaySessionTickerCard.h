#pragma once

#include <functional>
#include <vector>

#include "features/sessions/SessionTickerStats.h"
#include "foundation/Instant.h"
#include "ui/OrvaneParchmentCard.h"

class QTimer;

namespace orvane {

class FirstFittingContainer;
class SteadyWidthLabel;

// The open play session on the parchment: a heading, the strip of duration,
// kills, loot and deaths, and "Sessions". One row when it fits, stacked when
// narrow. A one-second timer rewrites the duration from the start time and
// nothing else; newer figures of the same session are written in place, each
// keeping its width so the page around the card is not laid out again.
class TodaySessionTickerCard : public OrvaneParchmentCard {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;

    explicit TodaySessionTickerCard(SessionTickerStats stats, QWidget* parent = nullptr);

    // Replaces the system clock and brings the duration to it at once.
    void setClock(Clock clock);
    // Rewrites the duration for the clock's current time.
    void tick();
    // Shows newer figures of the same session in place; false (and nothing
    // changed) for another session, which needs a card of its own.
    bool setStats(SessionTickerStats stats);

    QTimer* tickTimer() const { return ticker_; }
    FirstFittingContainer* arrangements() const { return arrangements_; }
    QWidget* wideArrangement() const { return wide_; }
    QWidget* narrowArrangement() const { return narrow_; }
    // The duration as the shown arrangement has it.
    QString durationText() const;

Q_SIGNALS:
    void openSessionsRequested();

private:
    QWidget* makeArrangement(bool wide);
    QWidget* makeHeading(QWidget* parent);
    QWidget* makeStrip(QWidget* parent);

    SessionTickerStats stats_;
    Clock clock_;
    QTimer* ticker_ = nullptr;
    FirstFittingContainer* arrangements_ = nullptr;
    QWidget* wide_ = nullptr;
    QWidget* narrow_ = nullptr;
    // One per arrangement, wide first.
    std::vector<SteadyWidthLabel*> durationLabels_;
    // Every figure's value label, arrangement by arrangement.
    std::vector<std::vector<SteadyWidthLabel*>> valueLabels_;
};

}  // namespace orvane
