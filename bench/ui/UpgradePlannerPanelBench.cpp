#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <thread>

#include "BareLabelsAnchor.h"
#include "features/dps/DpsSinglePaneLogic.h"
#include "features/dps/PreviewDpsCalculatorScreenModel.h"
#include "screens/dps/UpgradePlannerPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// A budget typed into the planner, as the player sees it: candidates,
// ranking and pack over about 5,000 item stats against a 1,000-HP target,
// then the panel redrawn and painted. Ranked in place here (the application
// ranks on its worker); the bare window of 40 labels is the anchor.
void BM_UpgradePlannerPanelBudgetChange(benchmark::State& state) {
    PreviewDpsCalculatorScreenModel model;
    std::vector<GameItemStats> stats;
    std::vector<GameItem> items;
    for (std::int64_t id = 1; id <= 5000; ++id) {
        GameItemStats item;
        item.itemID = id;
        item.name = "Piece " + std::to_string(id);
        item.slot = static_cast<DpsEquipmentSlot>(id % 11);
        item.bonuses.attack.slash = id % 90;
        item.bonuses.strength = id % 50;
        item.speedTicks = 4;
        stats.push_back(item);
        GameItem named;
        named.id = id;
        named.name = item.name;
        named.slug = "piece-" + std::to_string(id);
        items.push_back(named);
    }
    model.itemStats().set(stats);
    model.items().set(items);
    model.ironman = true;
    GameMonsterStats target;
    target.slug = "target";
    target.name = "Target";
    target.hitpoints = 1000;
    target.defenceLevel = 150;
    target.slashDef = 60;
    model.monsterStats().set({target});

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
        lane.loadout = {{DpsEquipmentSlot::weapon, 3}, {DpsEquipmentSlot::head, change % 2 == 0 ? 11 : 22}};
        panel.setLaneContext(lane, lane.engineInput(target, byID, {}), true, true);
        QPainter painter(&image);
        panel.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
        ++change;
    }
    state.counters["bareAnchorMs"] = bench::bareLabelsFirstPaintMs(40, panel.size());
    state.counters["nproc"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_UpgradePlannerPanelBudgetChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
