// The codex library page as the player meets it on the shipped pack over a
// player-sized store: the items grid with every item built and painted, the
// grid filtered once a typed letter's hits arrive, and the quest list
// redrawn per key press with "Eligible now" on (one eligibility check per
// quest). Each prints its anchor from the same run: bare labels to their
// first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "BareLabelsAnchor.h"
#include "CodexScreenAdapters.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/codex/CodexQuestsSection.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using LibraryClock = std::chrono::steady_clock;

double libraryMillisecondsSince(LibraryClock::time_point start) {
    return std::chrono::duration<double, std::milli>(LibraryClock::now() - start).count();
}

void libraryPaint(QWidget& widget, QSize size) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(size);
    widget.show();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    widget.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

void librarySpinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// The process's booted model over the player-sized store, with the page's adapters.
struct LibraryBenchModel {
    bench::BenchAppModel& live = bench::playerSizedModel();
    bench::CodexScreenAdapters adapters{live};
    DevAppModel* model = &live.model();
    DevAppCodexLibraryModel* codex = &adapters.codex;
};

void BM_CodexItemsGridToFirstPaint(benchmark::State& state) {
    LibraryBenchModel bench;
    QLineEdit search;
    std::vector<double> paint;
    for (auto _ : state) {
        const auto start = LibraryClock::now();
        {
            CodexLibraryView view(*bench.codex, &search);
            libraryPaint(view, {1280, 800});
        }
        paint.push_back(libraryMillisecondsSince(start));
        state.SetIterationTime(paint.back() / 1000.0);
    }
    state.counters["page_ms"] = bench::medianMs(paint);
    state.counters["items"] = static_cast<double>(bench.model->items().size());
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {1280, 800});
}
BENCHMARK(BM_CodexItemsGridToFirstPaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// One letter typed into the window's search field, until its hits filter the grid and it is painted.
void BM_CodexItemsFilterAfterHits(benchmark::State& state) {
    LibraryBenchModel bench;
    QLineEdit search;
    CodexLibraryView view(*bench.codex, &search);
    libraryPaint(view, {1280, 800});
    const QString word = QStringLiteral("rune");
    std::vector<double> filter;
    int turn = 0;
    for (auto _ : state) {
        search.clear();
        librarySpinUntil([&] { return view.answeredSearch() == view.startedSearch(); });
        const QChar letter = word[turn++ % word.size()];
        const auto start = LibraryClock::now();
        search.setText(QString(letter));
        // Until the letter's own search has answered and filtered the grid.
        librarySpinUntil([&] { return view.answeredSearch() == view.startedSearch(); });
        QImage target(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        filter.push_back(libraryMillisecondsSince(start));
        state.SetIterationTime(filter.back() / 1000.0);
    }
    state.counters["filter_ms"] = bench::medianMs(filter);
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {1280, 800});
}
BENCHMARK(BM_CodexItemsFilterAfterHits)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Eligible now" on, one key press into the quest filter until the list is rebuilt and painted.
void BM_CodexEligibleQuestsPerKeyPress(benchmark::State& state) {
    LibraryBenchModel bench;
    QLineEdit search;
    CodexLibraryView view(*bench.codex, &search);
    view.setSection(CodexLibrarySection::quests);
    libraryPaint(view, {1280, 800});
    auto* quests = view.questsSection();
    quests->eligibleSwitch()->setChecked(true);
    std::vector<double> press;
    for (auto _ : state) {
        quests->filterField()->clear();
        const auto start = LibraryClock::now();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(quests->filterField(), &key);
        QImage target(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        press.push_back(libraryMillisecondsSince(start));
        state.SetIterationTime(press.back() / 1000.0);
    }
    state.counters["keypress_ms"] = bench::medianMs(press);
    state.counters["quests"] = static_cast<double>(bench.model->quests().size());
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {1280, 800});
}
BENCHMARK(BM_CodexEligibleQuestsPerKeyPress)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
