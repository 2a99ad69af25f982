#include <benchmark/benchmark.h>

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <chrono>

#include "screens/today/TodayDuePanel.h"
#include "screens/today/TodayGoalsPanel.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayTimersPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

std::vector<TodayRoutinePreview> fullRoutines() {
    std::vector<TodayRoutinePreview> rows;
    for (int index = 0; index < 4; ++index) {
        rows.push_back({std::to_string(index), "Herb run " + std::to_string(index), "2 / 9 steps",
                        TodaySoftIconKind::routineHerbRun, index % 2 == 0});
    }
    return rows;
}

PlayerRoutine unfoldedRoutine() {
    PlayerRoutine routine;
    routine.id = "0";
    routine.title = "Herb run";
    for (int index = 0; index < 5; ++index) {
        RoutineStep step;
        step.id = std::to_string(index);
        step.title = "Patch " + std::to_string(index);
        step.isDone = index < 2;
        routine.steps.push_back(step);
    }
    return routine;
}

// A 1280 x 800 area of the six Today panels with full rows, repainted in
// full. Target: under 8 ms.
void BM_RepaintSixTodayPanels(benchmark::State& state) {
    QWidget page;
    OrvaneTheme::applyScheme(&page, true);
    auto* grid = new QGridLayout(&page);
    grid->addWidget(new TodayDuePanel(fullRoutines(), true, unfoldedRoutine()), 0, 0);
    grid->addWidget(new TodayTimersPanel(
                        {{"a", "Ranarr weed", "Falador", "Ready", TodaySoftIconKind::skillFarming, true},
                         {"b", "Magic tree", "Lumbridge", "5h 12m", TodaySoftIconKind::skillFarming, false},
                         {"c", "Bird houses", "Fossil Island", "38m", TodaySoftIconKind::routineBirdhouseRun, false}}),
                    0, 1);
    grid->addWidget(new TodayResetsPanel(std::chrono::system_clock::now(), true), 0, 2);
    grid->addWidget(
        new TodayGoalsPanel(
            {{"a", "Herblore 80", "1.9M / 2M XP", 0.9, TodaySoftIconKind::skillHerblore, OrvaneProgressTone::positive},
             {"b", "Farming 99", "8.2M / 13M XP", 0.63, TodaySoftIconKind::skillFarming, OrvaneProgressTone::primary},
             {"c", "Quest cape", "140 / 158", 0.08, TodaySoftIconKind::navigationGoals, OrvaneProgressTone::warning}},
            true),
        1, 0);
    std::vector<TodaySignalPreview> signals;
    for (int index = 0; index < 4; ++index) {
        signals.push_back(
            {std::to_string(index), "Loot: Dragon bones", "Vorkath", "2 min. ago", TodaySoftIconKind::sessionLoot});
    }
    grid->addWidget(new TodaySignalsPanel(signals), 1, 1);
    grid->addWidget(new TodayDuePanel(fullRoutines(), true, std::nullopt), 1, 2);
    page.resize(1280, 800);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        page.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_RepaintSixTodayPanels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
