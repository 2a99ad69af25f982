// The command palette as a player types "abyssal whip" into it over the
// shipped pack and a player-sized store: each key press until the content
// search has answered, the rows are ranked and the panel is painted. Printed beside it, measured in
// the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "features/palette/PaletteItem.h"
#include "foundation/UserDefaults.h"
#include "model/shell/DevAppPaletteModel.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/palette/PaletteResultList.h"
#include "ui/ExportDialogs.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using PaletteClock = std::chrono::steady_clock;

// Returns no path and shows nothing, so a dialog cannot hold up the run.
class NoPaletteDialogs final : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// Checks done first, so it handles no events when the condition already holds. There is no time
// limit: it returns only once done is true.
void paletteSpinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

void BM_PaletteTypingAbyssalWhip(benchmark::State& state) {
    DevAppModel& model = bench::playerSizedModel().model();
    {
        DevAppPaletteModel palette(model);
        UserDefaults defaults;
        NoPaletteDialogs dialogs;
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1280, 800);
        // The window owns the view, and it is declared after palette, defaults and dialogs, so the
        // view is destroyed before them.
        auto* view = new CommandPaletteView(palette, defaults, dialogs, &window);
        window.show();
        const QString typed = QStringLiteral("abyssal whip");
        std::vector<double> keys;
        bool found = false;
        for (auto _ : state) {
            view->present();
            for (const QChar letter : typed) {
                // The clock starts after present(), so a sample covers the insert, the wait for
                // the search, the image allocation and the painting.
                const auto start = PaletteClock::now();
                view->searchField()->insert(QString(letter));
                paletteSpinUntil([&] { return !view->isSearching(); });
                QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&target);
                window.render(&painter);
                painter.end();
                keys.push_back(std::chrono::duration<double, std::milli>(PaletteClock::now() - start).count());
            }
            const auto& rows = view->resultList()->rows();
            // Overwritten in each round, so whip_first reports the last one.
            found = !rows.empty() && rows.front().title == "Abyssal whip";
            // Sums the 12 samples this round just added and turns milliseconds into seconds, the
            // unit SetIterationTime takes: 12 keys of 5 ms give 0.06. It relies on keys still
            // being in typing order, so the sort has to wait until after the loop.
            state.SetIterationTime(std::accumulate(keys.end() - typed.size(), keys.end(), 0.0) / 1000.0);
        }
        std::sort(keys.begin(), keys.end());
        state.counters["key_p50_ms"] = keys[keys.size() / 2];
        // Ten rounds of 12 letters give 120 samples, so p50 reads index 60 and p95 index 114.
        state.counters["key_p95_ms"] = keys[keys.size() * 95 / 100];
        state.counters["whip_first"] = found ? 1 : 0;
        state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {1280, 800});
    }
}
// UseManualTime makes the library report the summed key times, leaving out present() and the row
// check.
BENCHMARK(BM_PaletteTypingAbyssalWhip)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
