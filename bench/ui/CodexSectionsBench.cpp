// The codex screens as the player meets them: a guide page with a full
// 28-slot inventory built and painted over a pack-sized item list, and the
// planner's keystroke-to-filtered-list time with the 200-hit content search
// on the shipped pack over a player-sized store, its main queue on the GUI
// event loop as in the application. Each prints its anchor from the same
// run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/teaching/FakeTeachingLibraryModel.h"
#include "screens/teaching/GuideDetailView.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using CodexClock = std::chrono::steady_clock;

double codexMillisecondsSince(CodexClock::time_point start) {
    return std::chrono::duration<double, std::milli>(CodexClock::now() - start).count();
}

void codexPaint(QWidget& widget, QSize size) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    widget.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

void BM_GuidePageBuildWithFullInventory(benchmark::State& state) {
    testing::FakeTeachingLibraryModel model;
    std::vector<GameItem> items;
    for (int i = 0; i < 4000; ++i) {
        GameItem item;
        item.id = i;
        item.slug = "item-" + std::to_string(i);
        item.name = "Item " + std::to_string(i);
        items.push_back(std::move(item));
    }
    model.itemList.set(std::move(items));
    GameGuide guide;
    guide.id = "bench";
    guide.title = "Bench guide";
    guide.fiveThings = {"a", "b", "c", "d", "e"};
    guide.mistakes = {"a", "b", "c"};
    guide.checklist = {{"Ranged 80", {{"Ranged", 80}}, {}, {}}, {"Antifire", {}, {}, {"item-3"}}};
    guide.gearTiers = {{GuideGearTier::budget, {"item-1", "item-2", "item-3", "item-4"}},
                       {GuideGearTier::mid, {"item-100", "item-200", "item-300", "item-400"}},
                       {GuideGearTier::max, {"item-3997", "item-3998", "item-3999", "missing"}}};
    for (int slot = 0; slot < 28; ++slot) {
        guide.inventory.push_back(slot % 7 == 5 ? std::nullopt : std::optional("item-" + std::to_string(slot * 100)));
    }
    std::vector<double> page;
    for (auto _ : state) {
        const auto start = CodexClock::now();
        {
            GuideDetailView view(model, guide, [](const QUrl&) {});
            codexPaint(view, {760, 780});
        }
        page.push_back(codexMillisecondsSince(start));
        state.SetIterationTime(page.back() / 1000.0);
    }
    state.counters["page_ms"] = bench::medianMs(page);
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {760, 780});
}
BENCHMARK(BM_GuidePageBuildWithFullInventory)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void codexSpinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Types one more letter into the planner's search field and waits for the
// search's hits to reach the list.
void BM_CAPlannerKeystrokeToFilteredList(benchmark::State& state) {
    DevAppModel* model = &bench::playerSizedModel().model();
    if (model->combatAchievements().empty()) {
        state.SkipWithError("the shipped pack has no combat achievements");
        return;
    }
    DevAppCAPlannerScreenModel screenModel(*model);
    // As the Tools tab shows it: in its scroll area, so only what is in view is painted.
    std::unique_ptr<QWidget> view(CAPlannerView::inScrollArea(screenModel));
    view->resize(1280, 800);
    codexPaint(*view, {1280, 800});
    auto* search = view->findChild<QLineEdit*>(QStringLiteral("ca-planner-search"));
    const QString word = QStringLiteral("jad");
    std::vector<double> keystroke;
    int turn = 0;
    for (auto _ : state) {
        search->clear();
        model->caPlannerModel().setSearchText("");
        codexSpinUntil([&] { return !model->caPlannerModel().ftsMatchedIDs().get().has_value(); });
        const QChar letter = word[turn++ % word.size()];
        const auto start = CodexClock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(search, &press);
        codexSpinUntil([&] { return model->caPlannerModel().ftsMatchedIDs().get().has_value(); });
        keystroke.push_back(codexMillisecondsSince(start));
        state.SetIterationTime(keystroke.back() / 1000.0);
    }
    state.counters["keystroke_ms"] = bench::medianMs(keystroke);
    state.counters["tasks"] = static_cast<double>(model->combatAchievements().size());
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {1280, 800});
}
BENCHMARK(BM_CAPlannerKeystrokeToFilteredList)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
