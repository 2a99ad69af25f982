/*
 * Times two jobs of the bank value model against a real player database in a temporary folder:
 * processing a bank snapshot and loading the snapshot history. A rig owns the folder, store, price
 * client and model, and each benchmark fills the store before its timed loop. The model's
 * coroutines run on two manual executors that the benchmark thread drains itself, so no thread
 * switching enters the figures.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "FixtureWrites.h"
#include "features/bank/BankValueModel.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

using namespace orvane;

class BenchSystemClock final : public Clock {
public:
    Instant now() const override { return std::chrono::system_clock::now(); }
};

// Never reached on a warm cache.
class BenchRefusingTransport final : public HTTPTransport {
public:
    // Throwing makes an unexpected price request fail at once instead of adding network time.
    HTTPTransportResponse send(const HTTPRequest&) override { throw std::runtime_error("no network in benchmarks"); }
};

class BenchNoSleep final : public HiscoresRetrySleeper {
public:
    // Returns at once, so a retry would add no waiting to the figure.
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// Runs a task to its end on the calling thread. The lambda takes its state as parameters, which
// the coroutine frame keeps, because captures would die with the temporary lambda. The flag is
// held by reference and lives in this call's frame.
void runBankTask(ManualExecutor& main, ManualExecutor& worker, Task<void> task) {
    bool finished = false;
    startDetached([](Task<void> inner, bool& flag) -> Task<void> {
        co_await std::move(inner);
        flag = true;
    }(std::move(task), finished));
    // Main executor jobs go first, and the worker runs one only when main has none. The loop also
    // ends once both are empty.
    while (!finished && (main.runOne() || worker.runOne())) {
    }
}

struct BankBenchRig {
    explicit BankBenchRig(const std::string& name)
        : folder(bench::benchFolder(name)),
          store(std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", clock->now())),
          client("bench", std::make_shared<BenchRefusingTransport>(), std::make_shared<BenchNoSleep>(),
                 "https://prices.invalid/api/v1/osrs", clock),
          model(main, worker, clock, client) {
        PlayerProfile profile;
        profile.id = "p1";
        profile.name = "p1";
        profile.rsn = "p1";
        profile.isActive = true;
        store->createProfile(profile);
    }
    ~BankBenchRig() {
        // The rig lets go of its store before the folder holding the database file is removed.
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Members are built in this order, whatever the constructor's list says. The clock must stay
    // above the store and client, which use it, and the executors above the model.
    std::filesystem::path folder;
    std::shared_ptr<Clock> clock = std::make_shared<BenchSystemClock>();
    ManualExecutor main;
    ManualExecutor worker;
    std::shared_ptr<SQLitePlayerDatabase> store;
    PricesClient client;
    BankValueModel model;
};

// One full bank priced from a warm cache and stored in one transaction.
void ProcessBankSnapshotOf1400Lines(benchmark::State& state) {
    BankBenchRig rig("bank-process");
    std::vector<CachedPrice> prices;
    std::string items = "[";
    // Each id gets both a cached price and an item line, so every item in the bank has a price to
    // find. Id 2 adds {"id":2,"quantity":6} to the list.
    for (std::int64_t id = 1; id <= 1400; ++id) {
        const auto now = rig.clock->now();
        prices.push_back({id, id * 10, id * 9, now, now, now, std::nullopt});
        items += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"quantity":)" +
                 std::to_string(id * 3) + "}";
    }
    items += "]";
    rig.store->upsertPriceCache(prices);
    int serial = 0;
    for (auto _ : state) {
        RawPlayerEvent event;
        event.profileID = "p1";
        event.source = PlayerEventSource::runeLiteConnect;
        // A new external id for each pass makes every event distinct: bank-1, bank-2 and so on.
        event.externalID = "bank-" + std::to_string(++serial);
        event.receivedAt = rig.clock->now();
        event.type = "BANK_SNAPSHOT";
        event.payloadJSON = R"({"type":"BANK_SNAPSHOT","data":{"items":)" + items + "}}";
        // No profile on show, so the history reload stays out of the figure.
        runBankTask(rig.main, rig.worker, [](BankBenchRig& r, RawPlayerEvent e) -> Task<void> {
            auto task = r.model.processSnapshotEvent(std::move(e), r.store, nullptr, std::nullopt);
            co_await task;
        }(rig, std::move(event)));
    }
}
BENCHMARK(ProcessBankSnapshotOf1400Lines)->Unit(benchmark::kMillisecond);

// The history load over 10,000 stored headers.
void LoadBankHistoryOf10000Snapshots(benchmark::State& state) {
    BankBenchRig rig("bank-history");
    // Starting 60 days back, 10,000 one-minute steps cover just under seven days, so no snapshot
    // lies in the future.
    const auto start = rig.clock->now() - std::chrono::hours(24 * 60);
    bench::withoutDiskWaits(*rig.store, [&] {
        for (int i = 0; i < 10'000; ++i) {
            BankSnapshot snapshot;
            snapshot.id = "s-" + std::to_string(i);
            snapshot.profileID = "p1";
            snapshot.eventID = "e-" + std::to_string(i);
            snapshot.capturedAt = start + std::chrono::minutes(i);
            snapshot.source = "runelite_connect";
            // The empty second argument stores the snapshot without any item lines.
            rig.store->insertBankSnapshot(snapshot, {});
        }
    });
    for (auto _ : state) {
        // The window has to be the full one, as the newest snapshot is already about 53 days old.
        runBankTask(rig.main, rig.worker, rig.model.loadSnapshots(BankHistoryWindow::all, rig.store, "p1", nullptr));
        benchmark::DoNotOptimize(rig.model.bankSnapshots().size());
    }
}
BENCHMARK(LoadBankHistoryOf10000Snapshots)->Unit(benchmark::kMillisecond);

}  // namespace
