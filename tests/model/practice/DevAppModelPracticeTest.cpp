/*
 * Checks how the practice hub of a DevAppModel gets its drill scenarios from the bundled content
 * pack, and its drill review after a save. Both tests bundle a one-scenario pack, make the model,
 * then run bootstrap and drain the harness before they look at the loaded state. The first follows
 * the scenario list from construction through start-up to an emptied model list; the second saves
 * a result and reads the review back from the hub.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "features/practice/DrillScenarioCatalog.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// A pack with one drill scenario, "pack-jad".
std::string packScenarioRow() {
    return R"(INSERT INTO drill_scenario VALUES ('pack-jad', 'Pack Jad', 'boss',
        '{"width": 11, "height": 11, "blocked": []}',
        '[{"id": "jad", "kind": "jad", "size": 3, "spawn": [4, 1]}]',
        '{"spawn": [5, 9, 0]}', '{}', 'observed', NULL);)";
}

TEST(DevAppModelPracticeTest, TheHubStartsOnTheBundledPackAndFollowsStartUp) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack(packScenarioRow());
    // The pack has to be bundled before makeModel, because the hub is expected to hold its
    // scenarios before bootstrap has run.
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    // Constructed over the bundled pack's scenarios, read with no connection.
    EXPECT_EQ(model->practiceTrainersModel().scenarios(), DrillScenarioCatalog::all(nullptr));

    int notices = 0;
    const auto observed = model->practiceTrainersModel().scenarios.observe([&](const auto&) { ++notices; });
    harness.run(model->bootstrap());
    harness.drainFor(100ms);
    ASSERT_EQ(model->drillScenarios().size(), 1u);
    EXPECT_EQ(model->practiceTrainersModel().scenarios(), model->drillScenarios());
    // Start-up may publish the list once or not at all; a second notice fails the test.
    EXPECT_LE(notices, 1);
    // The attempts tool offers the hub's scenarios.
    DevAppAttemptsToolModel attempts(*model, nullptr);
    EXPECT_EQ(attempts.drillScenarios(), model->practiceTrainersModel().scenarios());

    // An empty read never replaces the list.
    model->drillScenarios.set({});
    // The model's own list is empty now, yet the hub still holds the one scenario from the pack.
    EXPECT_EQ(model->practiceTrainersModel().scenarios().size(), 1u);
}

TEST(DevAppModelPracticeTest, SavingADrillLoadsItsReviewIntoTheHub) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack(packScenarioRow());
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    // The result saved below carries the same profile id, p1.
    model->playerDatabase()->createProfile(
        testing::makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
    harness.run(model->bootstrap());
    harness.drainFor(100ms);
    auto& hub = model->practiceTrainersModel();
    // Seeded so that the nullopt check below proves the issue was cleared, not that it was never
    // set.
    hub.weaknessIssue.set("an older failure");

    const SimResult result("r1", "p1", "pack-jad", "graded", 7, 30'000, 0.5, "{}", DevAppModelHarness::startTime());
    int announcements = 0;
    const auto announced = model->objectWillChange.connect([&] { ++announcements; });
    bool stored = false;
    // The lambda captures nothing and takes its data as parameters, so the coroutine does not
    // depend on the lifetime of the closure object.
    harness.run([](DevAppModel& m, SimResult r, bool& out) -> Task<void> {
        auto save = m.saveDrillAndReview(std::move(r));
        out = co_await save;
    }(*model, result, stored));
    EXPECT_TRUE(stored);

    ASSERT_TRUE(hub.postDrillReview());
    // The result names only the slug pack-jad; the title comes from the matching pack row.
    EXPECT_EQ(hub.postDrillReview()->scenarioTitle, "Pack Jad");
    // The weakness load ran first: it cleared the issue.
    EXPECT_EQ(hub.weaknessIssue(), std::nullopt);
    EXPECT_GE(announcements, 1);
}

}  // namespace
}  // namespace orvane
