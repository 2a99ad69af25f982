// One keystroke in the assumed-unlocks filter, from the key event to the
// Settings page painted again, through the Settings adapter the application
// uses over the shared model on the player-sized store (about 2,000
// sessions, 100,000 events), with the shipped catalogue grown to 300 entries
// in 12 categories. Beside it, the bare-label anchor the other keystroke
// benchmarks print. Target: p95 under a frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../BenchFolder.h"
#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "features/audit/AssumedUnlocksCatalog.h"
#include "foundation/Json.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "screens/settings/SettingsPage.h"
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

double unlocksPercentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void unlocksPaint(QWidget& page, QImage& target) {
    QPainter painter(&target);
    page.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

// One key press and release into the field, until the page has answered
// and is painted again.
double unlocksKeystroke(QWidget& page, QLineEdit& field, QImage& target, int key, const QString& text) {
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &release);
    QCoreApplication::processEvents();
    unlocksPaint(page, target);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The Settings page at 1280x800 scrolled to the panel, as a player reaches
// it, typing "fair" and taking it back with Backspace, 12 rounds: the last
// Backspace shows every entry again. The figure is the 95th percentile.
void BM_AssumedUnlocksFilterKeystroke(benchmark::State& state) {
    const auto folder = bench::benchFolder("assumed-unlocks");
    const auto catalogue = grownUnlockCatalogue(folder, 300);
    bench::BenchAppModel& live = bench::playerSizedModel();
    DevAppSettingsPageModel model(live.model(), [catalogue] { return AssumedUnlocksCatalog::load(catalogue); });
    std::vector<double> typed;
    std::vector<double> cleared;
    std::size_t entries = 0;
    {
        const QSize screen(1280, 800);
        SettingsPage page(model);
        OrvaneTheme::applyScheme(&page, true);
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.resize(screen);
        page.show();
        QApplication::processEvents();
        auto* panel = page.findChild<QWidget*>(QStringLiteral("settings-assumed-unlocks"));
        auto* field = page.findChild<QLineEdit*>(QStringLiteral("unlocks-filter"));
        auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("settings-scroll"));
        if (panel == nullptr || field == nullptr || scroll == nullptr) {
            state.SkipWithError("the Settings page has no assumed-unlocks filter");
            return;
        }
        scroll->verticalScrollBar()->setValue(panel->mapTo(scroll->widget(), QPoint(0, 0)).y());
        field->setFocus();
        QImage target(screen, QImage::Format_ARGB32_Premultiplied);
        QApplication::processEvents();
        unlocksPaint(page, target);
        const QString word = QStringLiteral("fair");
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (int round = 0; round < 12; ++round) {
                for (const QChar letter : word) {
                    typed.push_back(unlocksKeystroke(page, *field, target, Qt::Key_unknown, QString(letter)));
                }
                for (qsizetype left = word.size(); left > 0; --left) {
                    typed.push_back(unlocksKeystroke(page, *field, target, Qt::Key_Backspace, QString()));
                    if (left == 1) {
                        cleared.push_back(typed.back());
                    }
                }
            }
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        entries = model.assumedUnlocks().size();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["keystroke_p95_ms"] = unlocksPercentile(typed, 0.95);
    state.counters["keystroke_p50_ms"] = unlocksPercentile(typed, 0.50);
    state.counters["clear_p95_ms"] = unlocksPercentile(cleared, 0.95);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    // The anchor the other keystroke benchmarks print, at the same size.
    state.counters["anchor_bare_40_labels_ms"] = bench::bareLabelsFirstPaintMs(40, QSize(1280, 800));
}
BENCHMARK(BM_AssumedUnlocksFilterKeystroke)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
