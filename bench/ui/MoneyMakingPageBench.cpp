#include <benchmark/benchmark.h>

#include <QApplication>

#include "BareLabelsAnchor.h"
#include "features/money/PreviewMoneyMakingToolModel.h"
#include "screens/money/MoneyMakingView.h"

namespace orvane {
namespace {

std::vector<GameMoneyMethod> benchMoneyMethods(int count) {
    const char* categories[] = {"combat", "skilling", "processing", "collecting", "bossing"};
    std::vector<GameMoneyMethod> methods;
    for (int i = 0; i < count; ++i) {
        GameMoneyMethod method;
        method.slug = "method-" + std::to_string(i);
        method.name = "Method " + std::to_string(i);
        method.gpHrLow = 100'000 + i * 3'000;
        method.gpHrHigh = method.gpHrLow + 250'000;
        method.category = categories[i % 5];
        method.intensity = static_cast<MoneyMethodIntensity>(i % 3);
        method.ironmanOk = i % 2 == 0;
        method.wikiURL = "https://oldschool.runescape.wiki/w/Money_making_guide";
        method.estMinutes = 30 + i % 40;
        method.requirements.skills["Attack"] = 1 + i % 99;
        methods.push_back(std::move(method));
    }
    return methods;
}

// One rebuild of the money-making page over 300 methods after a filter
// change: ranking, counts, category options and the cards, laid out and
// painted. Target: under 16 ms.
void BM_MoneyMakingPageRebuildOf300Methods(benchmark::State& state) {
    PreviewMoneyMakingToolModel model(benchMoneyMethods(300), Instant{} + std::chrono::hours(500'000));
    model.skillLevels = std::map<std::string, std::int64_t>{{"Attack", 60}};
    MoneyMakingView view(model);
    view.resize(1200, 800);
    view.show();
    QApplication::processEvents();
    bool narrowed = false;
    for (auto _ : state) {
        auto filters = view.filters();
        narrowed = !narrowed;
        filters.intensity = narrowed ? std::optional(MoneyMethodIntensity::low) : std::nullopt;
        view.setFilters(filters);
        // The replaced cards go as the event loop would free them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view.repaint();
        benchmark::DoNotOptimize(view.shownMethods().size());
    }
    state.counters["cards"] = static_cast<double>(view.shownMethods().size());
    // Eighteen cards of about eight texts each.
    state.counters["anchor_bare_150_labels_ms"] = bench::bareLabelsFirstPaintMs(150, QSize(1200, 800));
}
BENCHMARK(BM_MoneyMakingPageRebuildOf300Methods)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
