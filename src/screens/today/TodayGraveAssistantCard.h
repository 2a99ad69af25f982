#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Instant.h"
#include "kit/ColorToken.h"
#include "records/loot/DeathRecord.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/SteadyWidthLabel.h"

class QTimer;

namespace orvane {

class FirstFittingContainer;
class PlainLabel;

// A recent death on the parchment: where and by what, the grave's countdown
// with the reclaim-fee estimate, and a close button. One row when it fits,
// stacked when narrow. A one-second timer rewrites the countdown and nothing
// else; once the grave is over it reads "Expired" in wine. A newer death is
// written into the same card, so the page around it keeps its layout.
class TodayGraveAssistantCard : public OrvaneParchmentCard {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;

    TodayGraveAssistantCard(DeathRecord death, std::int64_t graveMinutes, QWidget* parent = nullptr);

    // Replaces the system clock and brings the countdown to it at once.
    void setClock(Clock clock);
    // Rewrites the countdown for the clock's current time.
    void tick();
    // Shows another death (or another grave length) in place: only the
    // labels whose text changed repaint.
    void setDeath(DeathRecord death, std::int64_t graveMinutes);

    const DeathRecord& death() const { return death_; }
    QTimer* tickTimer() const { return ticker_; }
    FirstFittingContainer* arrangements() const { return arrangements_; }
    QWidget* wideArrangement() const { return wide_; }
    QWidget* narrowArrangement() const { return narrow_; }
    // The countdown of the shown arrangement's label.
    SteadyWidthLabel* countdownLabel() const;

Q_SIGNALS:
    void dismissRequested();

private:
    QWidget* makeArrangement(bool wide);
    QWidget* makeCopy(QWidget* parent, bool wraps);
    QWidget* makeCountdown(QWidget* parent);
    QWidget* makeCloseButton(QWidget* parent);

    DeathRecord death_;
    std::int64_t graveMinutes_;
    Clock clock_;
    QTimer* ticker_ = nullptr;
    FirstFittingContainer* arrangements_ = nullptr;
    QWidget* wide_ = nullptr;
    QWidget* narrow_ = nullptr;
    // One per arrangement, wide first.
    std::vector<SteadyWidthLabel*> countdownLabels_;
    std::vector<PlainLabel*> headlineLabels_;
    std::vector<PlainLabel*> causeLabels_;
    std::vector<SteadyWidthLabel*> feeLabels_;
    ColorToken shownColor_ = ColorToken::textParchment;
};

}  // namespace orvane
