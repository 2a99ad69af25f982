// One keystroke in the assumed-unlocks filter to the panel painted again,
// over a 300-entry catalogue in 12 categories. Target: under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <array>
#include <string>

#include "BareLabelsAnchor.h"
#include "screens/settings/FakeSettingsPageModel.h"
#include "screens/settings/SettingsAssumedUnlocksPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

void BM_AssumedUnlocksFilterKeystroke(benchmark::State& state) {
    testing::FakeSettingsPageModel model;
    for (int index = 0; index < 300; ++index) {
        const std::string number = std::to_string(index);
        model.unlockCatalogue.push_back(
            {"unlock-" + number, "Fairy ring code " + number, "category " + std::to_string(index % 12),
             index % 3 == 0 ? std::optional<std::string>("Needs a dramen staff and a started quest.") : std::nullopt});
    }
    PlayerProfile active;
    active.id = "p";
    active.name = "Main";
    active.isActive = true;
    model.profileList.set({active});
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
    // The panel shows about two labels per entry.
    state.counters["anchor_bare_600_labels_ms"] = bench::bareLabelsFirstPaintMs(600, QSize(900, 800));
}
BENCHMARK(BM_AssumedUnlocksFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
