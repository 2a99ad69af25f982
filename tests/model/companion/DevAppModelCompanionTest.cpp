/*
 * Takes an app model through its companion work, handing each task to the harness before checking
 * its effects. A profile has to be created and active first; growth timers and notes are then
 * added, and the exported text is searched for the profile and the timer. A refused timer shows as
 * a companion issue text, while an export in test-host mode throws.
 */
#include <gtest/gtest.h>

#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

TEST(DevAppModelCompanion, TimersNotesAndExportGoThroughTheStore) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    ASSERT_NE(model->playerDatabase(), nullptr);
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    ASSERT_TRUE(model->activeProfileID().has_value());

    // One entry can be started; the other has no minutes, so no ready time could be worked out
    // from it.
    model->growthTimes.set(
        {{.kind = "herb", .label = "Herb run", .minutes = 80, .isVerified = true, .wikiURL = ""},
         {.kind = "unknown-length", .label = "Unknown", .minutes = std::nullopt, .isVerified = false, .wikiURL = ""}});
    harness.run(model->startGrowthTimer("herb"));
    harness.run(model->startGrowthTimer("unknown-length"));
    EXPECT_EQ(model->companionIssue(), "That growth timer is unavailable or unverified.");
    harness.run(model->startGrowthTimer("no-such-kind"));
    // Three starts leave one timer, because the unverified kind and the unknown kind add nothing.
    ASSERT_EQ(model->growTimers().size(), 1u);
    EXPECT_EQ(model->growTimers()[0].label, "Herb run");
    EXPECT_EQ(model->growTimers()[0].readyAt - model->growTimers()[0].startedAt, 80min);

    harness.run(model->createStandaloneNote("  Bring a rake \n"));
    harness.run(model->createStandaloneNote(" \t "));
    ASSERT_EQ(model->notes().size(), 1u);
    // Kept as typed; only a blank body is refused.
    EXPECT_EQ(model->notes()[0].bodyMarkdown, "  Bring a rake \n");
    EXPECT_TRUE(model->notes()[0].isPinnedToday);
    // The refused timers had set an issue, so a later step must have cleared it, and the blank
    // note leaves none of its own.
    EXPECT_FALSE(model->companionIssue().has_value());

    // With exceptions switched off, a parse failure comes back as a discarded value, which the
    // next check catches.
    const auto exported = Json::parse(model->exportData(DevAppModelHarness::startTime()), nullptr, false);
    EXPECT_FALSE(exported.is_discarded());
    // The record carries the profile and its timers.
    EXPECT_NE(exported.dump().find("Zezima"), std::string::npos);
    EXPECT_NE(exported.dump().find("Herb run"), std::string::npos);
}

TEST(DevAppModelCompanion, ExportWithoutAStoreSaysWhy) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_THROW(model->exportData(DevAppModelHarness::startTime()), std::runtime_error);
}

}  // namespace
}  // namespace orvane
