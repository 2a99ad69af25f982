/*
 * Times the load of a practice weakness profile from a player database on disk, with a worker pool
 * beside a main executor that the benchmark thread drains by hand. The setup has a strict order: a
 * first store creates the profile and closes, attempts and then mistake events are written into
 * the file, and a second store opens for the timed loads. After the loop the same file is read
 * with plain SQLite, which gives a figure to hold the load time against.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "AttemptHistory.h"
#include "BenchFolder.h"
#include "features/practice/PracticeTrainersModel.h"
#include "foundation/ManualExecutor.h"
#include "foundation/SystemClock.h"
#include "foundation/ThreadPoolExecutor.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/Connection.h"

namespace {

using namespace orvane;

constexpr int kHubBenchEvents = 5'000;

// 5,000 stored mistake events of the pack's kinds, spread over the attempts.
void fillHubMistakeEvents(const std::filesystem::path& file, const std::vector<MistakeKindDef>& kinds) {
    // Writes through a connection of its own rather than the store. The attempts must already be
    // in the file and the kinds must not be empty, since the sizes of both lists are divisors
    // below.
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadWriteCreate);
    std::vector<std::string> attemptIDs;
    {
        // The inner scope ends this SELECT before the write transaction begins.
        auto rows = db.prepare("SELECT id FROM attempt WHERE profile_id = 'p1'");
        while (rows.step()) {
            attemptIDs.push_back(rows.text(0));
        }
    }
    // One transaction for all the rows; otherwise SQLite would commit each insert by itself, which
    // is far slower.
    db.execute("BEGIN IMMEDIATE");
    auto insert = db.prepare("INSERT INTO mistake_event VALUES (?, 'p1', ?, ?, NULL, 'inferno', 1, ?, ?, '{}', 1)");
    for (int i = 0; i < kHubBenchEvents; ++i) {
        char id[40];
        // The index fills the last group of a UUID-shaped id: event 42 becomes
        // 00000000-0000-4000-8000-000000000042. That is 36 characters and a terminator, which fits
        // the buffer of 40.
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
        insert.reset();
        // Kinds and attempts are both dealt out in turn. With 150 attempts, event 150 returns to
        // the first one, and each attempt gets 33 or 34 events.
        insert.bindAll(std::string(id), kinds[static_cast<std::size_t>(i) % kinds.size()].id,
                       attemptIDs[static_cast<std::size_t>(i) % attemptIDs.size()], i % 60,
                       bench::attemptHistoryTime(1'700'000'000'000 + std::int64_t{i} * 60'000));
        insert.run();
    }
    db.execute("COMMIT");
}

// The anchor, in the same run: raw SQLite reading what the load reads
// beside its 100 details: every practice result and mistake event of the profile.
double rawHubRowsReadMs(const std::filesystem::path& file) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadOnly);
    // The clock starts after the connection is open, so this part counts preparing and reading but
    // not opening.
    const auto start = std::chrono::steady_clock::now();
    for (const char* sql : {"SELECT * FROM sim_result WHERE profile_id = 'p1' ORDER BY recorded_at DESC",
                            "SELECT * FROM mistake_event WHERE profile_id = 'p1' ORDER BY at DESC"}) {
        auto rows = db.prepare(sql);
        while (rows.step()) {
            // Reads every column of every row, because stepping alone would leave out the cost of
            // fetching the values.
            for (int column = 0; column < rows.columnCount(); ++column) {
                benchmark::DoNotOptimize(rows.text(column));
            }
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
           bench::rawAttemptRowsReadMs(file, "p1", 100);
}

// The practice hub's weakness load as the page's refresh runs it: 150
// attempts (the newest 100 read in detail), every practice result and 5,000
// mistake events from a real player.db, the profile built on the worker and
// applied on the main executor. `longest_main_stall_ms`: the longest one
// main-executor job takes (aim: one frame).
void BM_PracticeHubWeaknessLoad(benchmark::State& state) {
    const auto folder = bench::benchFolder("practice-hub-weakness");
    {
        SQLitePlayerDatabase store(folder / "player.db", folder / "Backups", Instant{});
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "Bench";
        profile.isActive = true;
        store.createProfile(profile);
    }
    bench::fillAttemptHistory(
        folder / "player.db",
        {.attempts = 150, .impactsPerAttempt = 120, .suppliesPerAttempt = 40, .practiceResults = 500});
    // The kinds come from the built game database, so the stored events carry real kind ids, and
    // the same list is handed to the load.
    const auto kinds =
        SQLiteGameDatabase(ORVANE_BUILT_GAME_DB, SQLiteGameDatabase::supportedSchemaVersion).fetchMistakeKinds();
    fillHubMistakeEvents(folder / "player.db", kinds);
    auto store = std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", Instant{});
    // Jobs given to this executor run on the benchmark thread, when the loop below calls runOne.
    // If that loop stopped early, a load waiting for the main executor could not go on.
    ManualExecutor main;
    ThreadPoolExecutor worker(2);
    double longest = 0;
    std::size_t ranked = 0;
    for (auto _ : state) {
        // A fresh model each time, so every load writes its fields.
        PracticeTrainersModel model(main, worker, {}, std::make_shared<SystemClock>());
        bool finished = false;
        // Everything the coroutine needs comes in as a parameter, because the lambda object is a
        // temporary that is gone once this statement ends, and captures would dangle after the
        // first suspension. Parameters live in the coroutine's frame. The model and the flag are
        // references, which hold because the loop below does not leave this pass before the flag
        // is set.
        startDetached([](PracticeTrainersModel& m, std::shared_ptr<PlayerDatabase> database,
                         std::vector<MistakeKindDef> loadKinds, bool& done) -> Task<void> {
            auto load = m.loadWeaknessProfile(std::move(database), std::string("p1"), std::move(loadKinds));
            co_await load;
            done = true;
        }(model, store, kinds, finished));
        while (!finished) {
            const auto start = std::chrono::steady_clock::now();
            // Only a turn that ran a job counts towards the longest stall; turns that find nothing
            // to run just yield to the workers. The maximum is kept across all passes, not per
            // pass.
            if (main.runOne()) {
                longest = std::max(
                    longest,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            } else {
                std::this_thread::yield();
            }
        }
        // A load that ends with an issue stops the benchmark with that text, so a failed load is
        // not reported as a fast one.
        if (model.weaknessIssue()) {
            state.SkipWithError(model.weaknessIssue()->c_str());
            break;
        }
        // Adds the kinds with too small a sample to the ranked ones. The counter shows the last
        // pass's sum.
        ranked = model.weaknessProfile().ranked.size() + model.weaknessProfile().insufficientSample.size();
    }
    state.counters["kinds_shown"] = static_cast<double>(ranked);
    state.counters["longest_main_stall_ms"] = longest;
    state.counters["anchor_raw_sqlite_ms"] = rawHubRowsReadMs(folder / "player.db");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PracticeHubWeaknessLoad)->Unit(benchmark::kMillisecond);

}  // namespace
