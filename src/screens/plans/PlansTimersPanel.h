#pragma once

#include <QList>
#include <QWidget>

#include <vector>

#include "foundation/Instant.h"
#include "kit/ColorToken.h"
#include "records/timers/GrowTimer.h"

class QTimer;
class QVBoxLayout;

namespace orvane {

class LocalizedFormatter;
class OrvaneButton;
class OrvanePanel;
class PlainLabel;
class PlansPageModel;

// "Timers" on the Plans page: one row per grow timer with its label, ready
// clock time, countdown and "Dismiss". One one-second timer, running only
// while timers are listed, rewrites the countdown cells and nothing else.
class PlansTimersPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlansTimersPanel(PlansPageModel& model, QWidget* parent = nullptr);

    // Rebuilds the rows from the model's timers.
    void reload();
    // Brings every countdown cell to the model's current time.
    void tick();

    bool isTicking() const;
    QTimer* tickTimer() const { return ticker_; }
    OrvanePanel* panel() const { return panel_; }
    // Null while timers are listed.
    PlainLabel* emptyText() const { return empty_; }
    QList<PlainLabel*> countdownLabels() const;
    QList<OrvaneButton*> dismissButtons() const { return dismissButtons_; }
    QString detailText() const { return detail_; }

private:
    struct Countdown {
        Instant readyAt;
        PlainLabel* label = nullptr;
        ColorToken color;
    };

    QWidget* makeRow(const GrowTimer& timer, Instant now, const LocalizedFormatter& formatter);

    PlansPageModel& model_;
    OrvanePanel* panel_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* content_ = nullptr;
    PlainLabel* empty_ = nullptr;
    QString detail_;
    std::vector<Countdown> countdowns_;
    QList<OrvaneButton*> dismissButtons_;
    QTimer* ticker_ = nullptr;
};

}  // namespace orvane
