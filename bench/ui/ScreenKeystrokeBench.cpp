// Typing into each search field of the application over a store of a
// player's size (100,000 events in about 2,000 sessions) and the shipped
// pack: from the key event sent to the field until everything it started
// has answered (searches on the worker included) and the screen is painted
// at 1280x800. Each field types a few letters and takes them back with
// Backspace, several rounds; the figure is the 95th percentile. Beside it,
// measured in the same run: a bare Qt window of 40 labels to its first
// paint. Aim: every keystroke under a frame (16.7 ms); clearing the clue
// search (981 steps shown again) under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "CodexScreenAdapters.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "model/shell/DevAppCodexLibraryModel.h"
#include "model/shell/DevAppDpsCalculatorScreenModel.h"
#include "model/shell/DevAppMoneyMakingToolModel.h"
#include "model/shell/DevAppNotesModel.h"
#include "model/shell/DevAppPaletteModel.h"
#include "model/shell/DevAppTeachingLibraryModel.h"
#include "screens/codex/CAPlannerTaskListModel.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/codex/CodexQuestsSection.h"
#include "screens/dps/GearSlotPickerPopover.h"
#include "screens/money/MoneyMakingView.h"
#include "screens/palette/CommandPaletteView.h"
#include "ui/OrvaneDropdown.h"
#include "ui/QtExportDialogs.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using KeystrokeClock = std::chrono::steady_clock;

constexpr QSize kKeystrokeScreen(1280, 800);
constexpr int kKeystrokeRounds = 8;

// The process's booted model over the 100,000-event store (shared with the
// other read-only screen benchmarks) and the Library pages' adapters.
struct KeystrokeModel {
    bench::BenchAppModel& live = bench::playerSizedModel();
    bench::CodexScreenAdapters adapters{live};
    DevAppModel* model = &live.model();
    DevAppCAPlannerScreenModel* planner = &adapters.planner;
    DevAppTeachingLibraryModel* teaching = &adapters.teaching;
    DevAppCodexLibraryModel* codex = &adapters.codex;

    // A screen's own search lane, which the worker's count does not see.
    std::function<bool()> searching = [] { return false; };

    std::uint64_t mark() const { return live.worker().mark(); }
    void settle(std::uint64_t since) const {
        live.settle(since);
        while (searching()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            live.settle(since);
        }
    }
    // Lets start-up's follow-up work land before anything is timed.
    static void warmUp() { bench::turnEventLoopFor(std::chrono::seconds(2)); }
};

void keystrokePaint(QWidget& screen) {
    QImage target(kKeystrokeScreen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    screen.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

void keystrokeShow(QWidget& screen) {
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(kKeystrokeScreen);
    screen.show();
    QCoreApplication::processEvents();
    keystrokePaint(screen);
}

double keystrokePercentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// One key press (and its release) into the field, until answered and painted.
double keystrokeOnce(const KeystrokeModel& live, QWidget& screen, QLineEdit& field, int key, const QString& text) {
    const auto mark = live.mark();
    const auto start = KeystrokeClock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &release);
    live.settle(mark);
    keystrokePaint(screen);
    return std::chrono::duration<double, std::milli>(KeystrokeClock::now() - start).count();
}

struct KeystrokeTimes {
    std::vector<double> typed;    // every key press
    std::vector<double> cleared;  // the Backspace that empties the field
};

// `word` typed letter by letter, then taken back, `kKeystrokeRounds` times.
KeystrokeTimes typeAndTakeBack(const KeystrokeModel& live, QWidget& screen, QLineEdit& field, const QString& word) {
    KeystrokeTimes times;
    field.setFocus();
    for (int round = 0; round < kKeystrokeRounds; ++round) {
        for (const QChar letter : word) {
            times.typed.push_back(keystrokeOnce(live, screen, field, Qt::Key_unknown, QString(letter)));
        }
        for (qsizetype left = word.size(); left > 0; --left) {
            times.typed.push_back(keystrokeOnce(live, screen, field, Qt::Key_Backspace, QString()));
            if (left == 1) {
                times.cleared.push_back(times.typed.back());
            }
        }
    }
    return times;
}

void reportKeystrokes(benchmark::State& state, const KeystrokeTimes& times, double shown) {
    state.counters["keystroke_p95_ms"] = keystrokePercentile(times.typed, 0.95);
    state.counters["keystroke_p50_ms"] = keystrokePercentile(times.typed, 0.50);
    state.counters["clear_p95_ms"] = keystrokePercentile(times.cleared, 0.95);
    state.counters["rows"] = shown;
    state.counters["anchor_bare_40_labels_ms"] = bench::bareLabelsFirstPaintMs(40, kKeystrokeScreen);
}

void runKeystrokes(benchmark::State& state, const KeystrokeModel& live, QWidget& screen, QLineEdit& field,
                   const QString& word, const std::function<double()>& shown) {
    KeystrokeTimes all;
    for (auto _ : state) {
        const auto start = KeystrokeClock::now();
        auto times = typeAndTakeBack(live, screen, field, word);
        all.typed.insert(all.typed.end(), times.typed.begin(), times.typed.end());
        all.cleared.insert(all.cleared.end(), times.cleared.begin(), times.cleared.end());
        state.SetIterationTime(std::chrono::duration<double>(KeystrokeClock::now() - start).count());
    }
    reportKeystrokes(state, all, shown());
}

// The window's search field over Library › Items (the content search answers on the worker).
void ScreenKeystroke_LibraryItems(benchmark::State& state) {
    KeystrokeModel live;
    QLineEdit search;
    CodexLibraryView view(*live.codex, &search);
    keystrokeShow(view);
    KeystrokeModel::warmUp();
    runKeystrokes(state, live, view, search, QStringLiteral("dra"),
                  [&] { return static_cast<double>(live.model->items().size()); });
}
BENCHMARK(ScreenKeystroke_LibraryItems)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same field over Library › Clues: the last Backspace shows every step again.
void ScreenKeystroke_LibraryClues(benchmark::State& state) {
    KeystrokeModel live;
    QLineEdit search;
    CodexLibraryView view(*live.codex, &search);
    view.setSection(CodexLibrarySection::clues);
    keystrokeShow(view);
    KeystrokeModel::warmUp();
    runKeystrokes(state, live, view, search, QStringLiteral("bar"),
                  [&] { return static_cast<double>(live.teaching->clueSteps().get().size()); });
}
BENCHMARK(ScreenKeystroke_LibraryClues)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Library › Quests' own filter field.
void ScreenKeystroke_LibraryQuests(benchmark::State& state) {
    KeystrokeModel live;
    QLineEdit search;
    CodexLibraryView view(*live.codex, &search);
    view.setSection(CodexLibrarySection::quests);
    keystrokeShow(view);
    KeystrokeModel::warmUp();
    runKeystrokes(state, live, view, *view.questsSection()->filterField(), QStringLiteral("the"),
                  [&] { return static_cast<double>(live.model->quests().size()); });
}
BENCHMARK(ScreenKeystroke_LibraryQuests)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The combat achievement planner's search, in the scroll area the Tools tab
// shows it in (the content search answers on the planner's own lane).
void ScreenKeystroke_CAPlanner(benchmark::State& state) {
    KeystrokeModel live;
    std::unique_ptr<QWidget> tab(CAPlannerView::inScrollArea(*live.planner));
    auto& view = *tab->findChild<CAPlannerView*>();
    live.searching = [&view] { return view.isSearching(); };
    keystrokeShow(*tab);
    KeystrokeModel::warmUp();
    auto* field = view.findChild<QLineEdit*>();
    runKeystrokes(state, live, *tab, *field, QStringLiteral("zul"),
                  [&] { return static_cast<double>(view.taskModel()->rowCount()); });
}
BENCHMARK(ScreenKeystroke_CAPlanner)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The command palette over its window, typed into as the player does after Ctrl+K.
void ScreenKeystroke_Palette(benchmark::State& state) {
    KeystrokeModel live;
    QWidget window;
    DevAppPaletteModel palette(*live.model);
    QtExportDialogs dialogs(&window);
    auto* view = new CommandPaletteView(palette, *live.model->userDefaults(), dialogs, &window);
    keystrokeShow(window);
    view->present();
    KeystrokeModel::warmUp();
    runKeystrokes(state, live, window, *view->searchField(), QStringLiteral("whi"), [] { return 0.0; });
}
BENCHMARK(ScreenKeystroke_Palette)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The DPS calculator's weapon picker, open over every weapon of the pack.
void ScreenKeystroke_GearPicker(benchmark::State& state) {
    KeystrokeModel live;
    DevAppDpsCalculatorScreenModel screen(*live.model);
    GearSlotPickerPopover picker(screen, DpsEquipmentSlot::weapon, std::nullopt, std::nullopt,
                                 [](std::optional<std::int64_t>) {});
    keystrokeShow(picker);
    KeystrokeModel::warmUp();
    auto* field = picker.findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"));
    runKeystrokes(state, live, picker, *field, QStringLiteral("bow"), [] { return 0.0; });
}
BENCHMARK(ScreenKeystroke_GearPicker)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The money-making page has no text field: its keystroke is a pick in a
// filter dropdown (the intensity, back and forth), until the cards show.
void ScreenKeystroke_MoneyMaking(benchmark::State& state) {
    KeystrokeModel live;
    DevAppMoneyMakingToolModel money(*live.model);
    MoneyMakingView view(money);
    keystrokeShow(view);
    KeystrokeModel::warmUp();
    auto* intensity = view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-intensity"));
    KeystrokeTimes all;
    for (auto _ : state) {
        const auto run = KeystrokeClock::now();
        for (int round = 0; round < 4 * kKeystrokeRounds; ++round) {
            const int index = round % 4;  // All, then each intensity
            const auto mark = live.mark();
            const auto start = KeystrokeClock::now();
            Q_EMIT intensity->selectionChanged(index, QString());
            live.settle(mark);
            keystrokePaint(view);
            all.typed.push_back(std::chrono::duration<double, std::milli>(KeystrokeClock::now() - start).count());
            if (index == 0) {
                all.cleared.push_back(all.typed.back());
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(KeystrokeClock::now() - run).count());
    }
    reportKeystrokes(state, all, static_cast<double>(money.moneyMethods().size()));
}
BENCHMARK(ScreenKeystroke_MoneyMaking)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
