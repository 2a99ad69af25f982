#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "arena/QtDrillTickTimer.h"
#include "features/practice/TrainerClock.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/UserDefaults.h"
#include "screens/practice/JadTrainerView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class TrainerBenchStore final : public TrainerResultStore {
public:
    std::optional<std::string> activeProfileID() const override { return std::string("bench"); }
    bool hasPlayerDatabase() const override { return false; }
    std::string playerDatabaseUnavailableText() const override { return {}; }
    Instant now() const override { return std::chrono::system_clock::now(); }
    Task<std::optional<std::string>> recordSimResult(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

private:
    Signal<> changed_;
};

class TrainerBenchSink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

double trainerLatenessRank(std::vector<double> sorted, double share) {
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// How late the 600-ms trainer clock fires on the Qt event loop over N ticks
// while the main thread is busy as a screen is: the Jad trainer advancing and
// repainting on every tick, and a 16-ms timer retexting a column of 40
// labels. Counters: p50, p95 (nearest rank) and max lateness in ms; aim for
// a p95 under 20 ms, since the flick offsets include it. One run lasts N ×
// 0.6 s of real time, and its anchor (the clock with the loop idle) a
// quarter of that.
void BM_TrainerClockLateness(benchmark::State& state) {
    const auto ticks = static_cast<std::size_t>(state.range(0));
    AwakeMonotonicClock clock;
    QtDrillTickTimer screenTimer(clock);
    QtDrillTickTimer timer(clock);
    TrainerBenchStore store;
    UserDefaults defaults;
    TrainerBenchSink sink;

    QWidget window;
    OrvaneTheme::applyScheme(&window, true);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&window);
    auto* view = new JadTrainerView(store, defaults, clock, screenTimer, sink);
    view->model().setMode(JadDrillMode::six);
    column->addWidget(view);
    std::vector<QLabel*> labels;
    for (int index = 0; index < 40; ++index) {
        labels.push_back(new QLabel(QStringLiteral("0"), &window));
        column->addWidget(labels.back());
    }
    window.resize(900, 1600);
    window.show();
    QApplication::processEvents();

    int frame = 0;
    QTimer busy;
    busy.setInterval(16);
    QObject::connect(&busy, &QTimer::timeout, [&] {
        ++frame;
        for (auto* label : labels) {
            label->setText(QString::number(frame));
        }
        window.repaint();
    });

    // `count` ticks of the trainer clock, the screen busy or the loop idle.
    const auto run = [&](std::size_t count, bool screenBusy) {
        std::vector<double> lateness;
        lateness.reserve(count);
        QEventLoop loop;
        const TrainerClock* running = nullptr;
        TrainerClock trainer(clock, timer, [&] {
            const MonotonicInstant due = running->nextDeadline() - TrainerClock::tickInterval;
            lateness.push_back(std::chrono::duration<double, std::milli>(clock.now() - due).count());
            if (screenBusy) {
                view->model().advance();
            }
            if (lateness.size() >= count) {
                loop.quit();
            }
        });
        running = &trainer;
        trainer.setRunning(true);
        if (screenBusy) {
            busy.start();
        }
        loop.exec();
        busy.stop();
        return lateness;
    };
    for (auto _ : state) {
        const auto lateness = run(ticks, true);
        state.counters["p50_ms"] = trainerLatenessRank(lateness, 0.50);
        state.counters["p95_ms"] = trainerLatenessRank(lateness, 0.95);
        state.counters["max_ms"] = trainerLatenessRank(lateness, 1.0);
    }
    // The anchor, in the same run: the same clock on the same loop with nothing else to do.
    const auto idle = run(ticks / 4, false);
    state.counters["anchor_idle_p95_ms"] = trainerLatenessRank(idle, 0.95);
}

// 200 ticks (two minutes of real time) hold the p95 steady; 500 took five.
BENCHMARK(BM_TrainerClockLateness)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvane
