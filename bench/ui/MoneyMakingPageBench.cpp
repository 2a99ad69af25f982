// The money-making page over the real model on the player-sized store
// (about 2,000 sessions, 100,000 events), through the adapter the
// application uses, with the shipped pack's methods and more beside them.
// Prints its anchor from the same run: bare labels to their first paint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "model/shell/DevAppMoneyMakingToolModel.h"
#include "screens/money/MoneyMakingView.h"
#include "storage/sqlite/Connection.h"

namespace orvane {
namespace {

// A copy of the shipped pack grown to `count` methods: the shipped ones
// and numbered variants of them (details included), so the page ranks and
// shows real requirements and categories.
std::filesystem::path moneyBenchPack(const std::filesystem::path& folder, int count) {
    const auto pack = folder / "money-pack.db";
    std::filesystem::copy_file(ORVANE_BUILT_GAME_DB, pack, std::filesystem::copy_options::overwrite_existing);
    sqlite::Connection db(pack, sqlite::Connection::Mode::ReadWriteCreate);
    db.execute("BEGIN");
    for (int round = 1;; ++round) {
        auto shipped = db.prepare("SELECT COUNT(*) FROM money_method");
        shipped.step();
        const auto missing = count - shipped.int64(0);
        if (missing <= 0) {
            break;
        }
        const std::string suffix = "-v" + std::to_string(round);
        db.execute("INSERT INTO money_method_detail SELECT d.method_slug || '" + suffix +
                   "', d.detail_kind, d.steps_json, d.inputs_json, d.outputs_json, d.xp_json, d.variance_note, "
                   "d.wiki_section_anchor FROM money_method_detail d WHERE d.method_slug IN (SELECT slug FROM "
                   "money_method WHERE slug NOT LIKE '%-v%' ORDER BY slug LIMIT " +
                   std::to_string(missing) + ")");
        db.execute("INSERT INTO money_method SELECT slug || '" + suffix + "', name || ' (" + std::to_string(round) +
                   ")', gp_hr_low + " + std::to_string(round * 7'000) + ", gp_hr_high + " +
                   std::to_string(round * 7'000) +
                   ", category, intensity, requirements_json, ironman_ok, wiki_url, est_minutes, sources_json FROM "
                   "money_method WHERE slug NOT LIKE '%-v%' ORDER BY slug LIMIT " +
                   std::to_string(missing));
    }
    db.execute("COMMIT");
    return pack;
}

// The player's levels, as a hiscores lookup left them: every skill at 85.
void moneyBenchLevels(const std::filesystem::path& folder) {
    const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
    SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", now);
    HiscoresFetchResult snapshot;
    snapshot.payload.name = std::string(bench::kPlayerName);
    for (const char* skill :
         {"Overall",  "Attack",      "Defence",   "Strength", "Hitpoints",  "Ranged",    "Prayer",   "Magic",
          "Cooking",  "Woodcutting", "Fletching", "Fishing",  "Firemaking", "Crafting",  "Smithing", "Mining",
          "Herblore", "Agility",     "Thieving",  "Slayer",   "Farming",    "Runecraft", "Hunter",   "Construction"}) {
        snapshot.payload.skills.push_back({skill, std::nullopt, 85, 3'300'000});
    }
    snapshot.rawJSON = "{}";
    snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json";
    store.saveHiscoresSnapshot("bench", snapshot, now - std::chrono::hours(1));
}

// One rebuild of the money-making page over 300 methods after a filter
// change: ranking, counts, category options and the cards, laid out and
// painted. Target: under 16 ms.
void BM_MoneyMakingPageRebuildOf300Methods(benchmark::State& state) {
    bench::BenchAppModel live("moneypage", bench::kPlayerSizedEvents, 2, [](DevAppModelCollaborators& c) {
        const auto pack = moneyBenchPack(*c.dataDirectory, 300);
        moneyBenchLevels(*c.dataDirectory);
        c.openGameDatabase = [pack](const std::filesystem::path&, std::string_view version) {
            return std::make_shared<SQLiteGameDatabase>(pack, version);
        };
    });
    live.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    DevAppMoneyMakingToolModel model(live.model());
    MoneyMakingView view(model);
    view.resize(1200, 800);
    view.show();
    QApplication::processEvents();
    bool narrowed = false;
    std::size_t mostCards = 0;
    for (auto _ : state) {
        auto filters = view.filters();
        narrowed = !narrowed;
        filters.intensity = narrowed ? std::optional(MoneyMethodIntensity::low) : std::nullopt;
        view.setFilters(filters);
        // The replaced cards go as the event loop would free them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view.repaint();
        mostCards = std::max(mostCards, view.shownMethods().size());
    }
    state.counters["methods"] = static_cast<double>(model.moneyMethods().size());
    state.counters["cards_unfiltered"] = static_cast<double>(mostCards);
    state.counters["recent_events"] = static_cast<double>(live.model().recentEvents.get().size());
    // Eighteen cards of about eight texts each.
    state.counters["anchor_bare_150_labels_ms"] = bench::bareLabelsFirstPaintMs(150, QSize(1200, 800));
}
BENCHMARK(BM_MoneyMakingPageRebuildOf300Methods)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
