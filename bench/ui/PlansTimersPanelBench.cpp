#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "../FixtureWrites.h"
#include "BenchAppModel.h"
#include "foundation/Clock.h"
#include "model/shell/DevAppPlansPageModel.h"
#include "screens/plans/PlansTimersPanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

#include <QTimer>

namespace orvane {
namespace {

// The wall clock, moved on by the benchmark a second per tick so that each
// tick has new countdown texts to show, as the panel's once-a-second tick has.
class PlansBenchSteppingClock final : public Clock {
public:
    Instant now() const override {
        return Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now())) +
               std::chrono::seconds(offsetSeconds.load());
    }
    std::atomic<long> offsetSeconds{0};
};

// 20 running grow timers, written into the store copy before the model opens it.
void fillPlansTimersBenchStore(const std::filesystem::path& folder, Instant now) {
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    bench::withoutDiskWaits(store, [&] {
        for (int index = 0; index < 20; ++index) {
            GrowTimer timer;
            timer.id = "t" + std::to_string(index);
            timer.profileID = "bench";
            timer.kind = "herb";
            timer.label = "Timer " + std::to_string(index);
            timer.startedAt = now - std::chrono::minutes(10);
            timer.readyAt = now + std::chrono::minutes(3 + index * 7);
            store.createGrowTimer(timer);
        }
    });
}

// Counts paints of the countdown cells, and paints of anything else that
// reach outside those cells (a transparent cell is drawn over its parents,
// which paint the cell's area first; that part is no extra work).
class TimersPanelPaintCounter : public QObject {
public:
    QWidget* panel = nullptr;
    std::set<QObject*> countdowns;
    QRegion countdownArea;
    std::int64_t countdownPaints = 0;
    std::int64_t paintsOutsideCells = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        if (countdowns.contains(watched)) {
            ++countdownPaints;
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        const QRegion painted =
            static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(panel, QPoint(0, 0)));
        if (!painted.subtracted(countdownArea).isEmpty()) {
            ++paintsOutsideCells;
        }
        return false;
    }
};

// One second of the timers panel with 20 running timers: every countdown
// cell gets its new text and is repainted. Target: under 1 ms; the counters
// show that only the countdown cells were painted.
// The anchor, in the same run: a bare window of 20 plain labels whose texts
// all change and are repainted once per tick; microseconds per tick by the
// wall clock.
double bareLabelsTickMicroseconds(int labels, int ticks) {
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&window);
    std::vector<QLabel*> cells;
    for (int index = 0; index < labels; ++index) {
        cells.push_back(new QLabel(QStringLiteral("00:00"), &window));
        column->addWidget(cells.back());
    }
    window.resize(1000, 1400);
    window.show();
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        for (auto* cell : cells) {
            cell->setText(QStringLiteral("%1:%2").arg(tick / 60).arg(tick % 60, 2, 10, QLatin1Char('0')));
        }
        QApplication::processEvents();
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / ticks;
}

// Over the real model on the player-sized store (about 2,000 sessions,
// 100,000 events) with the timers above, through the page adapter the
// application uses.
void BM_PlansTimersPanelTick(benchmark::State& state) {
    auto clock = std::make_shared<PlansBenchSteppingClock>();
    bench::BenchAppModel live("planstimers", bench::kPlayerSizedEvents, 2, [clock](DevAppModelCollaborators& c) {
        fillPlansTimersBenchStore(*c.dataDirectory, clock->now());
        c.clock = clock;
    });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppPlansPageModel model(live.model());
    PlansTimersPanel panel(model);
    OrvaneTheme::applyScheme(&panel, true);
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(1000, 1400);
    panel.show();
    QApplication::processEvents();
    panel.tickTimer()->stop();

    TimersPanelPaintCounter counter;
    counter.panel = &panel;
    for (auto* label : panel.countdownLabels()) {
        counter.countdowns.insert(label);
        counter.countdownArea += QRect(label->mapTo(&panel, QPoint(0, 0)), label->size());
    }
    panel.installEventFilter(&counter);
    for (auto* widget : panel.findChildren<QWidget*>()) {
        widget->installEventFilter(&counter);
    }
    std::int64_t ticks = 0;
    for (auto _ : state) {
        ++clock->offsetSeconds;
        panel.tick();
        QApplication::processEvents();
        ++ticks;
    }
    state.counters["countdown_paints_per_tick"] =
        static_cast<double>(counter.countdownPaints) / static_cast<double>(ticks);
    state.counters["paints_outside_cells_per_tick"] =
        static_cast<double>(counter.paintsOutsideCells) / static_cast<double>(ticks);
    state.counters["timers"] = static_cast<double>(panel.countdownLabels().size());
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    state.counters["anchor_bare_labels_tick_us"] = bareLabelsTickMicroseconds(20, 200);
}
BENCHMARK(BM_PlansTimersPanelTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
