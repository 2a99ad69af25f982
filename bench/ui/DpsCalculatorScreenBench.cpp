// The DPS calculator as the player meets it, over the real model, the
// shipped pack and a player-sized store: a letter typed into a slot picker's
// search until the list shows the search's hits and is painted, and an item
// chosen in the picker until the calculator shows the new lane's figures and
// is painted. Each
// prints its anchor from the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "foundation/LocalizedNameOrder.h"
#include "model/shell/DevAppDpsCalculatorScreenModel.h"
#include "screens/dps/DpsCalculatorSinglePane.h"
#include "screens/dps/GearSlotPickerControl.h"
#include "screens/dps/GearSlotPickerPopover.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using DpsBenchClock = std::chrono::steady_clock;

double dpsBenchMillisecondsSince(DpsBenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(DpsBenchClock::now() - start).count();
}

void dpsBenchSpinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

void dpsBenchPaint(QWidget& widget) {
    QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    widget.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

// The application's screen model, counting the catalogue searches that came back.
class CountingDpsScreenModel final : public DpsCalculatorScreenModel {
public:
    explicit CountingDpsScreenModel(DevAppModel& model) : inner_(model) {}

    Published<std::vector<GameItemStats>>& itemStats() override { return inner_.itemStats(); }
    Published<std::vector<GameMonsterStats>>& monsterStats() override { return inner_.monsterStats(); }
    bool combatStatsRead() const override { return inner_.combatStatsRead(); }
    Published<std::vector<GameSpell>>& spells() override { return inner_.spells(); }
    Published<std::vector<GameItem>>& items() override { return inner_.items(); }
    Published<std::vector<GearSnapshot>>& gearSnapshots() override { return inner_.gearSnapshots(); }
    Published<std::vector<GearSnapshotItem>>& latestGearItems() override { return inner_.latestGearItems(); }
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override { return inner_.currentSnapshot(); }
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const override {
        return inner_.capturedOwnedItemSlugs();
    }
    DpsCalculatorModel& calculator() override { return inner_.calculator(); }
    std::optional<std::string> activeProfileID() const override { return inner_.activeProfileID(); }
    Signal<>& activeProfileChanged() override { return inner_.activeProfileChanged(); }
    Instant now() const override { return inner_.now(); }
    bool isIronmanProfile() const override { return inner_.isIronmanProfile(); }
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force) override {
        return inner_.pricesForItems(std::move(itemIDs), force);
    }
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override { return inner_.wikiPageRequest(); }
    Task<std::vector<GameSearchResult>> searchItems(std::string text, std::int64_t limit) override {
        auto hits = co_await inner_.searchItems(std::move(text), limit);
        ++answered;
        co_return hits;
    }

    int answered = 0;

private:
    DevAppDpsCalculatorScreenModel inner_;
};

// The booted application model over the shipped pack and a player-sized
// store: the process's shared one where the benchmark only reads, else one
// of its own (a weapon choice changes the calculator's lanes).
struct BootedDpsModel {
    explicit BootedDpsModel(bench::BenchAppModel& booted) : screen(booted.model()) {}
    explicit BootedDpsModel(const char* name)
        : own(std::make_unique<bench::BenchAppModel>(name, bench::kPlayerSizedEvents)), screen(booted(*own)) {}

    static DevAppModel& booted(bench::BenchAppModel& app) {
        app.bootstrap();
        return app.model();
    }

    std::unique_ptr<bench::BenchAppModel> own;
    CountingDpsScreenModel screen;
};

// The calculator shown and painted once the item and monster stats, read on
// the calculator's first show, have arrived (at most half a minute).
struct OpenWeaponPicker {
    explicit OpenWeaponPicker(CountingDpsScreenModel& model) : pane(model) {
        pane.setAttribute(Qt::WA_DontShowOnScreen);
        pane.resize(1280, 800);
        pane.show();
        const auto shown = DpsBenchClock::now();
        dpsBenchSpinUntil([&] { return model.combatStatsRead() || dpsBenchMillisecondsSince(shown) > 30'000; });
        QCoreApplication::processEvents();
        dpsBenchPaint(pane);
        control = nullptr;
        for (auto* candidate : pane.findChildren<GearSlotPickerControl*>()) {
            if (candidate->slot() == DpsEquipmentSlot::weapon) {
                control = candidate;
            }
        }
    }

    GearSlotPickerPopover* open() {
        auto* button = control->findChild<QAbstractButton*>(QStringLiteral("gear-slot-picker-weapon"));
        button->click();
        QCoreApplication::processEvents();
        auto* popover = control->popover();
        popover->setAttribute(Qt::WA_DontShowOnScreen);
        return popover;
    }

    DpsCalculatorSinglePane pane;
    GearSlotPickerControl* control;
};

// The share of a keystroke that is the picker's own logic: the filter and
// sort over every item's stats and the shown rows' difference lines.
double filterAndDeltaLinesMs(DpsCalculatorScreenModel& model, const std::string& query) {
    GearSlotPickerLogic::FilterRequest request;
    request.slot = DpsEquipmentSlot::weapon;
    request.query = query;
    for (const auto& item : model.items()()) {
        request.slugByItemID.emplace(item.id, item.slug);
    }
    const auto start = DpsBenchClock::now();
    const LocalizedNameOrder order;
    const auto result = GearSlotPickerLogic::filter(model.itemStats()(), request, order);
    for (const auto& candidate : result.candidates) {
        benchmark::DoNotOptimize(GearSlotPickerLogic::statDeltaLine(std::nullopt, candidate.stats));
    }
    return dpsBenchMillisecondsSince(start);
}

// One more letter typed into the weapon picker's search, until the list holds
// the search's hits and is painted.
void BM_GearPickerKeystrokeToPaintedList(benchmark::State& state) {
    BootedDpsModel booted(bench::playerSizedModel());
    OpenWeaponPicker screen(booted.screen);
    if (screen.control == nullptr || booted.screen.itemStats()().empty()) {
        state.SkipWithError("the calculator shows no weapon slot or the pack has no item stats");
        return;
    }
    GearSlotPickerPopover* popover = screen.open();
    auto* field = popover->findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"));
    const QString word = QStringLiteral("dragon");
    std::vector<double> keystroke;
    std::vector<double> logic;
    int turn = 0;
    for (auto _ : state) {
        field->clear();
        QCoreApplication::processEvents();
        const QChar letter = word[turn++ % word.size()];
        const int answeredBefore = booted.screen.answered;
        const auto start = DpsBenchClock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(field, &press);
        dpsBenchSpinUntil([&] { return booted.screen.answered > answeredBefore; });
        QCoreApplication::processEvents();
        dpsBenchPaint(*popover);
        keystroke.push_back(dpsBenchMillisecondsSince(start));
        state.SetIterationTime(keystroke.back() / 1000.0);
        logic.push_back(filterAndDeltaLinesMs(booted.screen, QString(letter).toStdString()));
    }
    std::sort(keystroke.begin(), keystroke.end());
    state.counters["keystroke_p50_ms"] = keystroke[keystroke.size() / 2];
    state.counters["keystroke_max_ms"] = keystroke.back();
    std::sort(logic.begin(), logic.end());
    state.counters["filter_and_deltas_p50_ms"] = logic[logic.size() / 2];
    state.counters["item_stats"] = static_cast<double>(booted.screen.itemStats()().size());
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(40, {360, 560});
}
BENCHMARK(BM_GearPickerKeystrokeToPaintedList)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// A weapon chosen in the picker, until the calculator has evaluated the new
// lane and is painted; alternates between the list's first two weapons. The
// picker's opening, from the slot's click to its painted list, is counted too.
void BM_SinglePaneWeaponChoiceToPaintedResults(benchmark::State& state) {
    BootedDpsModel booted("dps-lane");
    OpenWeaponPicker screen(booted.screen);
    if (screen.control == nullptr || booted.screen.itemStats()().empty()) {
        state.SkipWithError("the calculator shows no weapon slot or the pack has no item stats");
        return;
    }
    std::vector<double> change;
    std::vector<double> opening;
    int turn = 0;
    for (auto _ : state) {
        const auto clicked = DpsBenchClock::now();
        GearSlotPickerPopover* popover = screen.open();
        dpsBenchPaint(*popover);
        opening.push_back(dpsBenchMillisecondsSince(clicked));
        auto rows =
            popover->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^gear-slot-picker-row-")));
        if (rows.size() < 2) {
            state.SkipWithError("the weapon picker lists fewer than two weapons");
            return;
        }
        QAbstractButton* row = rows[turn++ % 2];
        const auto start = DpsBenchClock::now();
        row->click();
        QCoreApplication::processEvents();
        dpsBenchPaint(screen.pane);
        change.push_back(dpsBenchMillisecondsSince(start));
        state.SetIterationTime(change.back() / 1000.0);
        if (screen.control->popover() != nullptr) {
            screen.control->popover()->close();
        }
        QCoreApplication::processEvents();
    }
    std::sort(change.begin(), change.end());
    state.counters["choice_p50_ms"] = change[change.size() / 2];
    state.counters["choice_max_ms"] = change.back();
    std::sort(opening.begin(), opening.end());
    state.counters["picker_open_p50_ms"] = opening[opening.size() / 2];
    state.counters["bare_label_ms"] = bench::bareLabelsFirstPaintMs(80, {1280, 800});
}
BENCHMARK(BM_SinglePaneWeaponChoiceToPaintedResults)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
