/*
 * Runs the drill screen's adapter on top of an application model built by the harness. The first
 * test sends results through the adapter's coroutine into a SQLite player store that can be told
 * to fail, then reads the store back to see what was kept. The second sets the model's item list
 * directly and listens to the adapter's change signal. In both, the adapter is declared after the
 * model it refers to, so it is destroyed first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/DevAppModel.h"
#include "model/shell/DevAppDrillScreenModel.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane::testing {
namespace {

// The real store, whose practice-result save fails on demand.
class DrillAdapterStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    SimResult saveSimResult(const SimResult& result) override {
        if (failSave) {
            // The adapter hands this text back as its answer, so the string expected in the test
            // below has to match it exactly.
            throw std::runtime_error("disk I/O error");
        }
        return SQLitePlayerDatabase::saveSimResult(result);
    }
    std::atomic<bool> failSave{false};
};

SimResult drillAdapterResult(const std::string& id) {
    return SimResult(id, "p1", "multi-jad-6", "graded", 1, 1000, 0.5, "{}", DevAppModelHarness::startTime());
}

TEST(DrillTransport, TheApplicationModelStoresOneResultOrAnswersWhyNot) {
    DevAppModelHarness harness;
    std::shared_ptr<DrillAdapterStore> store;
    // Has to be set before the model is built, because building the model opens the store. Until
    // then the pointer is null; afterwards the test and the model share one store, so the test can
    // switch on the failure and query the rows.
    harness.playerStoreOpener = [&](Instant now) {
        store = std::make_shared<DrillAdapterStore>(harness.dataFolder() / "player.db",
                                                    harness.dataFolder() / "Backups", now);
        return store;
    };
    DevAppModel model(DevAppModelMode::normal, harness.collaborators());
    DevAppDrillScreenModel screenModel(model);
    // Written before bootstrap, which is what loads the active profile. The id matches the player
    // id in the results, so the later queries for "p1" find them.
    store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
    harness.run(model.bootstrap());
    ASSERT_EQ(screenModel.activeProfileID(), std::optional<std::string>("p1"));
    int changes = 0;
    const auto counting = screenModel.changed().connect([&changes] { ++changes; });

    // Two layers: the outer one is empty until the coroutine has finished, the inner one is empty
    // when the result was saved and there is no reason to give.
    std::optional<std::optional<std::string>> answer;
    const auto save = [&](SimResult result) {
        answer.reset();
        // Takes everything as parameters and captures nothing, since a coroutine frame holds its
        // parameters but not the captures of its lambda.
        harness.run([](DevAppDrillScreenModel& adapter, SimResult r,
                       std::optional<std::optional<std::string>>& out) -> Task<void> {
            out = co_await adapter.saveDrillAndReview(std::move(r));
        }(screenModel, std::move(result), answer));
        return *answer;
    };
    EXPECT_EQ(save(drillAdapterResult("d1")), std::nullopt);
    EXPECT_EQ(store->fetchSimResults("p1", std::optional<std::string>(), 10).size(), 1u);
    EXPECT_GT(changes, 0);

    store->failSave = true;
    EXPECT_EQ(save(drillAdapterResult("d2")), std::optional<std::string>("disk I/O error"));
    // Still one row. The second result has its own id, so a stored "d2" would have raised the
    // count to two instead of replacing "d1".
    EXPECT_EQ(store->fetchSimResults("p1", std::optional<std::string>(), 10).size(), 1u);
}

// A drill opened at launch is on screen before the pack's items are read;
// the screen hears when they arrive, so its inventory gets its icons.
TEST(DrillTransport, TheScreenHearsWhenThePacksItemsArrive) {
    DevAppModelHarness harness;
    DevAppModel model(DevAppModelMode::normal, harness.collaborators());
    DevAppDrillScreenModel screenModel(model);
    int changes = 0;
    const auto connection = screenModel.changed().connect([&] { ++changes; });
    GameItem shark;
    shark.id = 385;
    shark.name = "Shark";
    model.items.set({shark});
    // A lower bound, so the model may signal more than once for one change.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(screenModel.items().size(), 1u);
}

}  // namespace
}  // namespace orvane::testing
