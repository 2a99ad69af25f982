// Combat-telemetry posts from the companion plug-in through the real listener
// and model into a store holding a year of play (50,000 Dink events and 1,100
// recorded fights): wall time from the first byte to the 204, and until the
// fight's mistakes can be read from the store. Only the posted attempt is
// derived again, so neither should grow with the history. Beside it, in the
// same run, the anchor: one-row SQLite transactions into the same store.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "AttemptHistory.h"
#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "PlayHistory.h"
#include "foundation/Json.h"
#include "foundation/ManualExecutor.h"
#include "foundation/RandomUuid.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/WorkerThreads.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/sqlite/Connection.h"
#include "support/LoopbackClient.h"

namespace {

using namespace orvane;
namespace fs = std::filesystem;
using TelemetryClock = std::chrono::steady_clock;

// Each fight is five posts, so a run yields 200 reply times but only 40 stored times, one for each
// fight.
constexpr int kTelemetryFights = 40;

// One event of fight `fight`, `at` milliseconds into it.
std::string telemetryBenchEvent(int fight, int serial, const std::string& type, std::int64_t at, Json data) {
    // `data` is this call's own copy, so the caller's object does not gain the key.
    data["encounter"] = "inferno";
    // The ids are fixed by fight and serial, and telemetryMistakesStored looks the death up by its
    // id. Fights lie an hour apart and last 20 seconds, so they never overlap: fight 2 at 6,000 ms
    // gives 1,900,000,000,000 + 7,200,000 + 6,000 = 1,900,007,206,000.
    const Json event = {{"category", "combat_telemetry"},
                        {"eventId", "bench-fight-" + std::to_string(fight) + "-" + std::to_string(serial)},
                        {"rsn", bench::kPlayerName},
                        {"type", type},
                        {"at", std::int64_t{1'900'000'000'000} + std::int64_t{fight} * 3'600'000 + at},
                        {"data", data}};
    return event.dump();
}

// A wrong overhead eaten through and corrected two ticks later, then a death to two hits.
std::vector<std::string> telemetryBenchFight(int fight) {
    const Json wrong = {{"wave", 6},
                        {"source", "Jal-Xil"},
                        {"attackStyle", "ranged"},
                        {"expectedPrayer", "ranged"},
                        {"activePrayer", "magic"},
                        {"correctPrayer", false}};
    // Copied from the wrong impact so that the two differ in the prayer fields alone.
    Json right = wrong;
    right["activePrayer"] = "ranged";
    right["correctPrayer"] = true;
    return {
        telemetryBenchEvent(fight, 1, "ATTEMPT_STARTED", 0, {{"wave", 1}}),
        telemetryBenchEvent(fight, 2, "PRAYER_IMPACT", 6'000, wrong),
        telemetryBenchEvent(fight, 3, "SUPPLY_USED", 6'000, {{"wave", 6}, {"itemName", "Shark"}, {"quantity", 1}}),
        telemetryBenchEvent(fight, 4, "PRAYER_IMPACT", 7'200, right),
        telemetryBenchEvent(fight, 5, "DEATH", 20'000,
                            {{"wave", 6},
                             {"lastHits", Json::array({{{"source", "TzKal-Zuk"}, {"amount", 20}},
                                                       {{"source", "Jal-Zek"}, {"amount", 29}}})}}),
    };
}

// Sorts its own copy and picks by a truncated index, without interpolation: 0.95 of 200 values is
// 0.95 * 199 = 189.05, so index 189. The list must not be empty, as size() - 1 would wrap round.
double telemetryPercentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Milliseconds per one-row write transaction into a copy of the store.
double telemetryAnchorMs(const fs::path& store, const fs::path& folder) {
    // The rows go into a copy, so the store under test does not gain them.
    const auto copy = folder / "anchor.db";
    fs::copy_file(store, copy);
    constexpr int kRows = 200;
    sqlite::Connection db(copy, sqlite::Connection::Mode::ReadWriteCreate);
    db.setForeignKeysEnabled(true);
    // Prepared once, before the clock starts. No transaction is opened, so SQLite commits each
    // insert by itself, which makes one row one transaction.
    auto insert = db.prepare(
        "INSERT INTO attempt_event (id, attempt_id, event_id, type, occurred_at, payload_json) "
        "VALUES (?, 'bench-a0', ?, 'PRAYER_IMPACT', '2030-01-01T00:00:00.000Z', '{}')");
    const auto start = TelemetryClock::now();
    for (int i = 0; i < kRows; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
        const auto id = randomUuidText();
        insert.bindAll(id, id).run();
    }
    const double ms = std::chrono::duration<double, std::milli>(TelemetryClock::now() - start).count();
    fs::remove(copy);
    return ms / kRows;
}

// True once the fight's combo-death mistake is committed. The attempt is found through event 5,
// the death; until that event is stored the subquery yields NULL, the count is 0 and the answer is
// false. Each call opens its own read-only connection, so a poll pays for that too.
bool telemetryMistakesStored(const fs::path& store, int fight) {
    sqlite::Connection db(store, sqlite::Connection::Mode::ReadOnly);
    auto rows = db.prepare(
        "SELECT COUNT(*) FROM mistake_event WHERE kind_id = 'combo-death' AND attempt_id = "
        "(SELECT attempt_id FROM attempt_event WHERE event_id = ?)");
    rows.bindAll("bench-fight-" + std::to_string(fight) + "-5");
    return rows.step() && rows.int64(0) > 0;
}

void TelemetryPostWithAYearOfHistory(benchmark::State& state) {
    const auto folder = bench::benchFolder("telemetry-post");
    const auto file = folder / "player.db";
    bench::storeWithHistory(50'000, file);
    bench::fillAttemptHistory(file, {.profileID = "bench",
                                     .attempts = 1'100,
                                     .impactsPerAttempt = 300,
                                     .suppliesPerAttempt = 100,
                                     .practiceResults = 1'000});
    // Measured before the model exists, so none of the model's own writes compete with it.
    const double anchor = telemetryAnchorMs(file, folder);

    // Both executors are declared outside the model's block, so they outlive the model that uses
    // them.
    ManualExecutor main;
    ThreadPoolExecutor worker(kApplicationWorkerThreads);
    auto collaborators = bench::modelCollaborators(main, worker, folder);
    collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
    std::vector<double> replies;
    std::vector<double> stored;
    {
        DevAppModel model(DevAppModelMode::normal, std::move(collaborators));
        // The client below needs to know the port, so a free one is picked here and stored as the
        // listener's setting before bootstrap starts.
        const auto port = testing::LoopbackClient::freePort();
        model.playerDatabase()->setSettingValue(std::to_string(port), std::string(AppSettingsKey::dinkListenerPort));
        model.playerDatabase()->setSettingValue("true",
                                                std::string(AppSettingsKey::connectCategoryCombatTelemetryEnabled));
        // Start-up rebuilds the whole profile once; that is not what is timed.
        bool bootstrapped = false;
        // The lambda captures nothing and takes references as parameters: captures would die with
        // the temporary lambda while the coroutine is still suspended, but parameters live in its
        // frame.
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.bootstrap();
            done = true;
        }(model, bootstrapped));
        // Waits for bootstrap and for the listener, as a post sent earlier could find nobody on
        // the port. Until then this thread drains the main queue itself.
        while (!(bootstrapped && model.dinkConnection().isListening())) {
            if (!main.runOne()) {
                std::this_thread::yield();
            }
        }
        const std::string path = "/ingest/connect/" + model.dinkConnection().connectToken();
        std::atomic<bool> stop{false};
        // This thread is about to block in its exchanges, so another one takes over the main
        // queue. The loop above has ended by now, so the queue still has one thread draining it at
        // a time.
        std::thread loop([&] {
            while (!stop) {
                if (!main.runOne()) {
                    std::this_thread::yield();
                }
            }
        });
        bool failed = false;
        for (auto _ : state) {
            const auto runStart = TelemetryClock::now();
            for (int fight = 0; fight < kTelemetryFights && !failed; ++fight) {
                for (const auto& body : telemetryBenchFight(fight)) {
                    const std::string request = "POST " + path +
                                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                                "Content-Length: " +
                                                std::to_string(body.size()) + "\r\n\r\n" + body;
                    const auto sent = TelemetryClock::now();
                    const auto reply = testing::LoopbackClient::exchange(port, request);
                    replies.push_back(std::chrono::duration<double, std::milli>(TelemetryClock::now() - sent).count());
                    // A failure sticks: the rest of this fight is still posted, but no new fight
                    // begins.
                    failed = failed || !reply.starts_with("HTTP/1.1 204 ");
                }
                // Despite its name this is roughly the moment the death post was sent, since the
                // last reply time is subtracted from now. With a 3 ms reply and the mistake
                // visible 10 ms after it, the stored time is 13 ms.
                const auto afterDeath =
                    TelemetryClock::now() - std::chrono::duration_cast<TelemetryClock::duration>(
                                                std::chrono::duration<double, std::milli>(replies.back()));
                // The wait has no time limit, so it is skipped after a failed post, whose mistake
                // might never appear.
                while (!failed && !telemetryMistakesStored(file, fight)) {
                    std::this_thread::yield();
                }
                stored.push_back(std::chrono::duration<double, std::milli>(TelemetryClock::now() - afterDeath).count());
            }
            state.SetIterationTime(std::chrono::duration<double>(TelemetryClock::now() - runStart).count());
        }
        // The thread must be joined before the block ends, because the work it runs belongs to the
        // model destroyed there.
        stop = true;
        loop.join();
        if (failed) {
            state.SkipWithError("a post was not stored");
        }
    }
    // telemetryPercentile needs at least one value. Every fight that adds replies also adds a
    // stored time, so this one check covers both lists.
    if (!replies.empty()) {
        state.counters["reply_p50_ms"] = telemetryPercentile(replies, 0.50);
        state.counters["reply_p95_ms"] = telemetryPercentile(replies, 0.95);
        state.counters["stored_p50_ms"] = telemetryPercentile(stored, 0.50);
        state.counters["stored_max_ms"] = telemetryPercentile(stored, 1.0);
        state.counters["anchor_sqlite_row_ms"] = anchor;
        // A ratio within one run, so a slower disk weighs on both sides: a 6 ms reply over a 2 ms
        // row gives 3.
        state.counters["reply_p50_of_anchor"] = telemetryPercentile(replies, 0.50) / anchor;
    }
    // The model is gone by now, and with it its hold on the store in this folder.
    fs::remove_all(folder);
}
// One iteration only: a second would post the same event ids again, and telemetryMistakesStored
// would find the first run's mistakes at once.
BENCHMARK(TelemetryPostWithAYearOfHistory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
