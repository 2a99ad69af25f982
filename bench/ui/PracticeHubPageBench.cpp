#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>

#include "BareLabelsAnchor.h"
#include "features/practice/PracticeHubModel.h"
#include "features/practice/PracticeTrainersModel.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/ManualExecutor.h"
#include "foundation/SystemClock.h"
#include "foundation/UserDefaults.h"
#include "practice/PracticeTrainersView.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/WeaknessFixtures.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class BenchHubTrainerStore final : public TrainerResultStore {
public:
    std::optional<std::string> activeProfileID() const override { return "p1"; }
    bool hasPlayerDatabase() const override { return true; }
    std::string playerDatabaseUnavailableText() const override { return {}; }
    Instant now() const override { return std::chrono::system_clock::now(); }
    Task<std::optional<std::string>> recordSimResult(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

private:
    Signal<> changed_;
};

// The hub's reads over plain values: the built pack's scenarios, 100 stored
// results with latencies and streaks, and a profile with three ranked kinds.
class BenchHubModel final : public PracticeHubModel {
public:
    BenchHubModel()
        : hub(main, main,
              SQLiteGameDatabase(ORVANE_BUILT_GAME_DB, SQLiteGameDatabase::supportedSchemaVersion)
                  .fetchDrillScenarios(),
              std::make_shared<SystemClock>()) {
        const auto now = std::chrono::system_clock::now();
        const char* slugs[] = {"single-jad", "multi-jad-6", "legacy-jad", "legacy-sol"};
        for (int i = 0; i < 100; ++i) {
            results.emplace_back(
                "r" + std::to_string(i), "p1", slugs[i % 4], "graded", 1, 60'000, (i % 10) / 10.0,
                SimResultMetrics::make({40 + i, 90 + 2 * i, 160 + 3 * i, 700}, i % 9, 0, 0).encodeJSONString(),
                now - std::chrono::hours(i));
        }
        WeaknessProfile profile;
        for (const auto& [kind, slug] :
             {std::pair{"late-switch", "single-jad"}, std::pair{"melee-range", "multi-jad-6"},
              std::pair{"panic-eating", "single-jad"}}) {
            auto row = weakness_fixtures::row(kind, 4, 10, WeaknessTrendDirection::worsening);
            row.targetedDrillSlugs = {slug};
            profile.ranked.push_back(row);
        }
        hub.weaknessProfile.set(profile);
    }

    PracticeTrainersModel& practice() override { return hub; }
    std::vector<SimResult> simResults() const override { return results; }
    std::optional<std::string> simResultsIssue() const override { return std::nullopt; }
    std::optional<HiscoreSnapshot> currentSnapshot() const override { return std::nullopt; }
    UserDefaults& userDefaults() override { return defaults; }
    TrainerResultStore& trainerResults() override { return store; }
    Task<void> loadSimResults() override { co_return; }
    Task<void> loadWeaknessProfile() override { co_return; }
    void announceChange() override { changed_.emit(); }
    Signal<>& changed() override { return changed_; }

    ManualExecutor main;
    PracticeTrainersModel hub;
    std::vector<SimResult> results;
    UserDefaults defaults;
    BenchHubTrainerStore store;

private:
    Signal<> changed_;
};

// From showing the Tools tab's practice page to its first paint: the page
// built (recommendations, every scenario card, the history's charts, the
// three classic trainers), laid out and painted into an image at 1280 × 900.
// The anchor is a bare window of as many labels painted the same way.
void BM_PracticeHubFirstPaint(benchmark::State& state) {
    BenchHubModel model;
    const QSize size(1280, 900);
    for (auto _ : state) {
        PracticeTrainersView view(model);
        OrvaneTheme::applyScheme(&view, true);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(size);
        view.show();
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["scenarios"] = static_cast<double>(model.hub.scenarios().size());
    state.counters["anchor_bare_labels_ms"] = bench::bareLabelsFirstPaintMs(60, size);
}
BENCHMARK(BM_PracticeHubFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
