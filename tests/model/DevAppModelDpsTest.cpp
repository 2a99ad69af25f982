/*
 * Checks that connect events, once stored, reach the calculator model held by the application
 * model, and that a profile switch clears what that calculator remembers. Payloads go in through
 * ingestEvent, and the tests then read gear snapshots, boosted levels and seeding flags. A profile
 * is created first in both tests, and the equipment and progression settings are on before the
 * first post.
 */
#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

class DevAppModelDps : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
        model->connectEquipmentEnabled.set(true);
        model->connectProgressionEnabled.set(true);
    }

    // The lambda captures nothing and takes all it needs as parameters: a coroutine keeps its
    // parameters in its frame, while captures would go with the temporary closure. If draining
    // ends without a result, the caller gets failed.
    IngestDelivery ingest(std::string payload) {
        std::optional<IngestDelivery> result;
        startDetached([](DevAppModel& m, std::string p, Instant at, std::optional<IngestDelivery>& out) -> Task<void> {
            auto task = m.ingestEvent(PlayerEventSource::runeLiteConnect, std::move(p), at, std::nullopt);
            out = co_await task;
        }(*model, std::move(payload), harness.clock->now(), result));
        harness.drainUntil([&] { return result.has_value(); });
        return result.value_or(IngestDelivery::failed);
    }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelDps, StoredEquipmentAndBoostsReachTheCalculator) {
    harness.run(model->createProfile("A", "A", AccountType::main));
    auto& dps = model->dpsCalculatorModel;
    ASSERT_TRUE(dps.hasStore());

    ASSERT_EQ(ingest(R"({"type":"EQUIPMENT_CHANGED","category":"equipment","id":"e1","rsn":"A",)"
                     R"("data":{"items":[{"slot":3,"id":4151,"quantity":1}]}})"),
              IngestDelivery::stored);
    ASSERT_FALSE(model->gearSnapshots().empty());
    const auto& newest = model->gearSnapshots().front();
    const auto apply = dps.handleGearSnapshotsChanged(newest.id, newest.capturedAt, model->latestGearItems(), {});
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->snapshotID, newest.id);
    EXPECT_EQ(apply->missingStatsItemIDs, (std::vector<std::int64_t>{4151}));

    ASSERT_EQ(ingest(R"({"type":"SKILL_CHANGED","category":"progression","id":"s1","rsn":"A",)"
                     R"("data":{"skill":"Attack","level":70,"boostedLevel":75}})"),
              IngestDelivery::stored);
    EXPECT_EQ(dps.connectBoostedLevels(), (std::map<std::string, std::int64_t>{{"Attack", 75}}));
    // Compares addresses, so the model and the calculator must expose one object and not two equal
    // copies.
    EXPECT_EQ(&model->connectBoostedLevels, &dps.connectBoostedLevels);
    EXPECT_EQ(dps.levelsSource(), FactSource::unknown);
}

TEST_F(DevAppModelDps, SwitchingProfilesStartsSeedingAfresh) {
    harness.run(model->createProfile("A", "A", AccountType::main));
    // Read while A is active; the switch back below needs this id.
    const auto first = model->activeProfileID().value_or("");
    harness.run(model->createProfile("B", "B", AccountType::main));
    auto& dps = model->dpsCalculatorModel;
    // Dirties all three flags, so that the checks after the switch can tell a reset from an
    // untouched start.
    dps.seedGearIfNeeded("g1", std::nullopt, {}, {});
    dps.markLoadoutEdited();
    dps.markLevelsManual();
    harness.run(model->switchProfile(first));
    EXPECT_FALSE(dps.didSeedGear());
    EXPECT_FALSE(dps.userDidEditLoadout());
    EXPECT_EQ(dps.levelsSource(), FactSource::unknown);
}

}  // namespace
}  // namespace orvane
