// A change the player makes under the calculator, as the player sees it:
// the upgrade planner's candidates, ranking and pack over the shipped pack's
// item stats against its monster nearest 1,000 hitpoints, ranked on the
// model's worker as the application ranks them, then the panel redrawn and
// painted. The calculator's adapter over the shared model on the
// player-sized store (about 2,000 sessions, 100,000 events); the bare
// window of 40 labels is the anchor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "features/dps/DpsSinglePaneLogic.h"
#include "model/shell/DevAppDpsCalculatorScreenModel.h"
#include "screens/dps/UpgradePlannerPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The main queue, counting the jobs that have run: the planner hands its
// result back through it, so a change is done once a job posted after it ran.
class PlannerHomeCounter final : public Executor {
public:
    explicit PlannerHomeCounter(Executor& inner) : inner_(inner) {}
    void post(std::function<void()> work) override {
        inner_.post([this, work = std::move(work)] {
            work();
            ++ran;
        });
    }
    int ran = 0;

private:
    Executor& inner_;
};

void BM_UpgradePlannerPanelBudgetChange(benchmark::State& state) {
    bench::BenchAppModel& live = bench::playerSizedModel();
    DevAppDpsCalculatorScreenModel model(live.model());
    PlannerHomeCounter home(live.mainExecutor());
    model.setPlannerExecutors(live.worker(), home);
    model.itemStats();
    bench::spinEventLoopUntil([&] { return model.combatStatsRead(); }, std::chrono::seconds(60));
    const auto& stats = model.itemStats()();
    const GameMonsterStats* target = nullptr;
    const auto distance = [](const GameMonsterStats& monster) {
        return std::abs(monster.hitpoints.value_or(0) - 1000);
    };
    for (const auto& monster : model.monsterStats()()) {
        if (target == nullptr || distance(monster) < distance(*target)) {
            target = &monster;
        }
    }
    std::optional<std::int64_t> weapon;
    std::vector<std::int64_t> heads;
    for (const auto& item : stats) {
        if (item.slot == DpsEquipmentSlot::weapon && !weapon) {
            weapon = item.itemID;
        }
        if (item.slot == DpsEquipmentSlot::head && heads.size() < 2) {
            heads.push_back(item.itemID);
        }
    }
    if (target == nullptr || !weapon || heads.size() < 2) {
        state.SkipWithError("the pack lacks a monster, a weapon or two helmets");
        return;
    }
    UpgradePlannerPanel panel(model, {});
    OrvaneTheme::applyScheme(&panel, true);
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(900, 1100);
    panel.show();
    const auto byID = DpsSinglePaneLogic::itemStatsByID(stats);
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    int change = 0;
    for (auto _ : state) {
        DpsLaneState lane;
        lane.loadout = {{DpsEquipmentSlot::weapon, *weapon},
                        {DpsEquipmentSlot::head, heads[static_cast<std::size_t>(change % 2)]}};
        const int ranBefore = home.ran;
        panel.setLaneContext(lane, lane.engineInput(*target, byID, {}), true, true);
        bench::spinEventLoopUntil([&] { return home.ran > ranBefore; });
        QCoreApplication::processEvents();
        QPainter painter(&image);
        panel.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
        ++change;
    }
    state.counters["item_stats"] = static_cast<double>(stats.size());
    state.counters["target_hitpoints"] = static_cast<double>(target->hitpoints.value_or(0));
    state.counters["bareAnchorMs"] = bench::bareLabelsFirstPaintMs(40, panel.size());
    state.counters["nproc"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_UpgradePlannerPanelBudgetChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
