// One keystroke in the assumed-unlocks filter to the panel painted again,
// through the Settings adapter the application uses over the shared model
// on the player-sized store (about 2,000 sessions, 100,000 events), with the
// shipped catalogue grown to 300 entries in 12 categories. Target: under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "../BenchFolder.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "features/audit/AssumedUnlocksCatalog.h"
#include "foundation/Json.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "screens/settings/SettingsAssumedUnlocksPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The shipped catalogue with numbered variants of its entries, spread over
// 12 categories, up to `count` entries, written beside the benchmark.
std::filesystem::path grownUnlockCatalogue(const std::filesystem::path& folder, std::size_t count) {
    std::ifstream shipped(std::filesystem::path(ORVANE_BUILT_GAME_DB).parent_path() / "assumed-unlocks.json");
    const Json document = Json::parse(shipped);
    const Json& unlocks = document.at("unlocks");
    Json grown = Json::array();
    for (std::size_t index = 0; grown.size() < count; ++index) {
        Json entry = unlocks.at(index % unlocks.size());
        if (index >= unlocks.size()) {
            const std::string number = std::to_string(index);
            entry["slug"] = entry.at("slug").get<std::string>() + "-" + number;
            entry["name"] = entry.at("name").get<std::string>() + " " + number;
            entry["category"] = entry.at("category").get<std::string>() + " " + std::to_string(index % 12);
        }
        grown.push_back(std::move(entry));
    }
    const auto file = folder / "assumed-unlocks.json";
    std::ofstream(file) << Json{{"unlocks", grown}}.dump();
    return file;
}

void BM_AssumedUnlocksFilterKeystroke(benchmark::State& state) {
    const auto folder = bench::benchFolder("assumed-unlocks");
    const auto catalogue = grownUnlockCatalogue(folder, 300);
    bench::BenchAppModel& live = bench::playerSizedModel();
    DevAppSettingsPageModel model(live.model(), [catalogue] { return AssumedUnlocksCatalog::load(catalogue); });
    std::size_t entries = 0;
    {
        SettingsAssumedUnlocksPanel panel(model);
        OrvaneTheme::applyScheme(&panel, true);
        panel.setAttribute(Qt::WA_DontShowOnScreen);
        panel.resize(900, 800);
        panel.show();
        QApplication::processEvents();
        QImage target(900, 800, QImage::Format_ARGB32_Premultiplied);
        // Typing and erasing a query: each step is one keystroke.
        const std::array<QString, 8> texts{"f", "fa", "fai", "fair", "fai", "fa", "f", ""};
        std::size_t step = 0;
        for (auto _ : state) {
            panel.filterField()->setText(texts[step++ % texts.size()]);
            QApplication::processEvents();
            QPainter painter(&target);
            panel.render(&painter);
            painter.end();
            benchmark::DoNotOptimize(target.bits());
        }
        entries = model.assumedUnlocks().size();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    // The panel shows about two labels per entry.
    state.counters["anchor_bare_600_labels_ms"] = bench::bareLabelsFirstPaintMs(600, QSize(900, 800));
}
BENCHMARK(BM_AssumedUnlocksFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
