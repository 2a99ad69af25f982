#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <set>

#include "features/plans/PreviewPlansPageModel.h"
#include "screens/plans/PlansTimersPanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

#include <QTimer>

namespace orvane {
namespace {

// Counts paints, split into the countdown cells and everything else.
class TimersPanelPaintCounter : public QObject {
public:
    std::set<QObject*> countdowns;
    std::int64_t countdownPaints = 0;
    std::int64_t otherPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            (countdowns.contains(watched) ? countdownPaints : otherPaints) += 1;
        }
        return false;
    }
};

// One second of the timers panel with 20 running timers: every countdown
// cell gets its new text and is repainted. Target: under 1 ms; the counters
// show that only the countdown cells were painted.
void BM_PlansTimersPanelTick(benchmark::State& state) {
    PreviewPlansPageModel model;
    model.profileID = "p";
    model.clockNow = std::chrono::system_clock::now();
    for (int index = 0; index < 20; ++index) {
        GrowTimer timer;
        timer.id = "t" + std::to_string(index);
        timer.label = "Timer " + std::to_string(index);
        timer.readyAt = model.clockNow + std::chrono::minutes(3 + index * 7);
        model.timers.push_back(timer);
    }
    PlansTimersPanel panel(model);
    OrvaneTheme::applyScheme(&panel, true);
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(1000, 1400);
    panel.show();
    QApplication::processEvents();
    panel.tickTimer()->stop();

    TimersPanelPaintCounter counter;
    for (auto* label : panel.countdownLabels()) {
        counter.countdowns.insert(label);
    }
    for (auto* widget : panel.findChildren<QWidget*>()) {
        widget->installEventFilter(&counter);
    }
    std::int64_t ticks = 0;
    for (auto _ : state) {
        model.clockNow += std::chrono::seconds(1);
        panel.tick();
        QApplication::processEvents();
        ++ticks;
    }
    state.counters["countdown_paints_per_tick"] =
        static_cast<double>(counter.countdownPaints) / static_cast<double>(ticks);
    state.counters["other_paints_per_tick"] = static_cast<double>(counter.otherPaints) / static_cast<double>(ticks);
}
BENCHMARK(BM_PlansTimersPanelTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
