/*
 * Times one drill step plus a full repaint of the practice screen, and beside it the repaint of an
 * empty widget. The screen and the loop share one session: the loop answers an open cue, calls
 * stepOnce itself and then renders the screen. The stub model supplies empty lists and the bench
 * profile. Each pass adds one sample to both lists, and their medians become the counters after
 * the loop.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/DrillScreenModel.h"
#include "foundation/UserDefaults.h"
#include "practice/DrillPracticeScreen.h"
#include "practice/MissingJadClientRuntimeHost.h"
#include "practice/PlainArenaViewFactory.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingCueAudioSink.h"
#include "support/RecordingRenderResourceFactory.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class DrillBenchModel final : public DrillScreenModel {
public:
    std::optional<std::string> activeProfileID() const override { return std::string("bench"); }
    std::vector<GameItem> items() const override { return {}; }
    std::vector<GameItemStats> itemStats() const override { return {}; }
    std::vector<DpsLoadoutPreset> presets() const override { return {}; }
    Task<void> reloadPresets(std::optional<std::string>) override { co_return; }
    Task<std::optional<std::string>> saveDrillAndReview(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

private:
    Signal<> changed_;
};

class DrillBenchModels final : public ArenaModelSource {
public:
    Task<ArenaModelDefinition> model(std::string name) override {
        if (!name.empty()) {
            throw ArenaModelError::modelNotFound(name, "the benchmark");
        }
        // This co_return makes the function a coroutine, so the throw above goes to the task's
        // promise and does not leave the call directly.
        co_return ArenaModelDefinition{};
    }
};

Task<std::map<std::string, ArenaModelError>> drillBenchPrewarm(std::vector<std::string>) {
    co_return std::map<std::string, ArenaModelError>{};
}

// Answers the open cue, as a player would, so the drill keeps going.
void drillBenchAnswer(DrillSessionModel& session) {
    const auto& cues = session.state().activeCues;
    if (!cues.empty()) {
        // Only the first entry is answered, and any style other than ranged gets the magic prayer.
        session.setOverhead(cues.begin()->second == JadAttackStyle::ranged ? JadPrayer::ranged : JadPrayer::magic);
    }
}

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty; with
// 300 values it returns index 150, the upper of the two middle ones.
double drillBenchMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One tick of multi-jad-6 on the drill screen, offscreen with the plain arena
// view: the tick runs, the HUD, orbs, prayer book, inventory and header follow
// it, and the whole screen is painted into an image. Counter "median_ms";
// target under 2 ms. Anchor "bare_ms": a bare widget of the same size
// painted into the same image.
void BM_DrillScreenTick(benchmark::State& state) {
    std::optional<DrillScenarioDefinition> scenario;
    for (auto& candidate : DrillScenarioCatalog::loadFromBundledDatabase(std::filesystem::path(ORVANE_BUILT_GAME_DB))) {
        if (candidate.slug == "multi-jad-6") {
            scenario = std::move(candidate);
        }
    }
    if (!scenario) {
        state.SkipWithError("multi-jad-6 is not in the bundled content pack");
        // SkipWithError does not leave the function, and the code below dereferences scenario.
        return;
    }
    testing::FakeMonotonicClock clock;
    testing::FakeDrillTickTimer timer(clock);
    testing::RecordingCueAudioSink sound;
    DrillSessionModel session(*scenario, 7, 99, 99, 0, false, clock, timer, sound);
    DrillBenchModel model;
    UserDefaults defaults;
    DrillBenchModels models;
    testing::RecordingRenderResourceFactory factory;
    PlainArenaViewFactory views;
    MissingJadClientRuntimeHost jadHost;
    DrillArenaResources resources{models, factory, drillBenchPrewarm, std::nullopt, [](const ArenaAudioSource&) {},
                                  nullptr};
    // Declared after everything it is given, so it is destroyed before the session, models and
    // factory.
    DrillPracticeScreen screen(model, session, defaults, std::move(resources), views, jadHost);
    OrvaneTheme::applyScheme(&screen, true);
    const QSize size(1400, 1000);
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(size);
    screen.show();
    // Handles the events that show() posted, which would otherwise fall into the first sample.
    QApplication::processEvents();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);

    QWidget bare;
    bare.setAttribute(Qt::WA_DontShowOnScreen);
    bare.resize(size);
    bare.show();

    std::vector<double> ticks;
    std::vector<double> anchors;
    for (auto _ : state) {
        // The restart stays out of the library's time, and out of the samples too, since their
        // clock starts further down.
        if (session.state().review.ended) {
            state.PauseTiming();
            screen.restart();
            state.ResumeTiming();
        }
        // Runs before the sample's clock starts, so the answer counts in the library's time but
        // not in median_ms.
        drillBenchAnswer(session);
        const auto start = std::chrono::steady_clock::now();
        session.stepOnce();
        {
            // The block closes the painter before the clock is read, and frees the image for the
            // next painter, as an image takes one at a time.
            QPainter painter(&target);
            screen.render(&painter);
        }
        ticks.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(target.bits());

        // The anchor is painted with the library's timer paused, so it shows up only in bare_ms.
        state.PauseTiming();
        const auto anchorStart = std::chrono::steady_clock::now();
        {
            QPainter painter(&target);
            bare.render(&painter);
        }
        anchors.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anchorStart).count());
        state.ResumeTiming();
    }
    state.counters["median_ms"] = drillBenchMedian(ticks);
    state.counters["bare_ms"] = drillBenchMedian(anchors);
}
// The fixed count gives both medians 300 samples; the unit affects the reported times, not the
// counters, which are already in milliseconds.
BENCHMARK(BM_DrillScreenTick)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
