/*
 * Checks the diagnostics snapshot and the debug report made from it, along with two values derived
 * from the model's state: quiet hours and the ironman flag. Each test prepares the harness, calls
 * start() to build and bootstrap the model, then changes the model's observables and reads the
 * derived value again. The report is checked as text, by whole lines for what it must contain and
 * by substring search for what it must not.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "storage/player/PlayerDatabaseError.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::makeProfile;

// Holds one harness and one model per test. The model is null until start() runs, and the report
// helpers dereference it, so start() has to come first.
class DevAppModelDiagnostics : public ::testing::Test {
protected:
    // Kept apart from construction so that a test can first bundle a pack or replace the store
    // opener; both take effect only while the model is being made.
    void start() {
        model = harness.makeModel();
        harness.run(model->bootstrap());
    }
    std::vector<std::string> reportLinesOf(bool includeRSN) {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : model->makeDebugReport(includeRSN).text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        // The text after the last newline has no newline to trigger a push, so it is added here.
        // "a\nb" gives two lines, and a text ending in a newline gives a last empty one.
        lines.push_back(line);
        return lines;
    }
    // Compares whole lines, indentation included: "  port: 48631" needs its two leading spaces,
    // and a line with anything after the number does not match.
    bool reportHasLine(const std::string& wanted, bool includeRSN = false) {
        for (const auto& line : reportLinesOf(includeRSN)) {
            if (line == wanted) {
                return true;
            }
        }
        return false;
    }

    // Declared before the model so that it is destroyed after it; the model runs on the harness's
    // clock, transport and folders.
    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelDiagnostics, StartUpFillsTheSnapshotAndAMissingPackLeavesOnlyItsSize) {
    start();
    const auto snapshot = model->diagnosticsSnapshot();
    // No pack was bundled, and the size is then absent instead of zero.
    EXPECT_EQ(snapshot.gameDatabaseBytes, std::nullopt);
    const auto playerBytes = std::filesystem::file_size(harness.dataFolder() / "player.db");
    EXPECT_EQ(snapshot.playerDatabaseBytes, static_cast<std::int64_t>(playerBytes));
    EXPECT_GT(playerBytes, 0u);
    EXPECT_EQ(snapshot.dinkPort, model->dinkListenerPort());
    EXPECT_EQ(snapshot.dinkListenerEnabled, model->isDinkListenerEnabled());
    // No profile exists, so start-up made no hiscores fetch and this state was never replaced.
    EXPECT_EQ(snapshot.hiscores, ServiceReachability::unknown());
    // Start-up probes the prices service.
    EXPECT_EQ(snapshot.prices.status, ServiceReachabilityStatus::reachable);
    EXPECT_EQ(snapshot.prices.detail, "Reachable");
    EXPECT_EQ(harness.transport->probeCount(), 1u);
}

TEST_F(DevAppModelDiagnostics, BundledPackIsMeasuredWithItsFacts) {
    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    start();
    const auto snapshot = model->diagnosticsSnapshot();
    EXPECT_EQ(snapshot.gameDatabaseBytes,
              static_cast<std::int64_t>(std::filesystem::file_size(harness.resourcesFolder() / "game.db")));
    EXPECT_EQ(snapshot.contentSchemaVersion, model->contentSchemaVersion());
    EXPECT_EQ(snapshot.contentPackGeneratedAt, model->contentGeneratedAt());
    EXPECT_TRUE(snapshot.playerDatabaseBytes.has_value());
}

TEST_F(DevAppModelDiagnostics, NoPlayerStoreLeavesItsSizeAbsent) {
    // The model survives the exception and still bootstraps. Only what depends on the store is
    // missing: the size is absent and the report counts no profiles, while the port is still
    // filled in.
    harness.playerStoreOpener = [](Instant) -> std::shared_ptr<PlayerDatabase> {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    };
    start();
    EXPECT_EQ(model->diagnosticsSnapshot().playerDatabaseBytes, std::nullopt);
    EXPECT_EQ(model->diagnosticsSnapshot().dinkPort, model->dinkListenerPort());
    EXPECT_TRUE(reportHasLine("Profiles: 0"));
}

TEST_F(DevAppModelDiagnostics, EachHiscoresOutcomeReplacesTheWholeServiceState) {
    start();
    model->rsn.set("Alice");
    harness.run(model->fetchHiscoresManually());
    EXPECT_EQ(model->diagnosticsSnapshot().hiscores.detail, "Snapshot saved");

    // Moves time on so that the failed fetch gets a different check time from the successful one.
    // A state that kept the old time would fail the comparison with the clock below.
    harness.clock->advance(40s);
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    harness.run(model->fetchHiscoresManually());
    const auto failed = model->diagnosticsSnapshot().hiscores;
    EXPECT_EQ(failed, model->lastHiscoresReachability());
    EXPECT_EQ(failed.status, ServiceReachabilityStatus::unreachable);
    EXPECT_EQ(failed.checkedAt, harness.clock->now());
    // Status, time and text must all come from the failed fetch; text left over from the success
    // would mean the state was only partly updated.
    EXPECT_NE(failed.detail, "Snapshot saved");
}

TEST_F(DevAppModelDiagnostics, ReportIsMadeFromAFreshSnapshot) {
    start();
    harness.run(model->setDinkListenerPort(48631));
    // Set after start-up, so a count of 300 cannot come from a snapshot taken then.
    model->recentEvents.set(std::vector<RawPlayerEvent>(300));
    EXPECT_TRUE(reportHasLine("  port: 48631"));
    EXPECT_TRUE(reportHasLine("  recent events loaded: 300"));
    EXPECT_EQ(model->diagnosticsSnapshot().dinkPort, 48631);
    EXPECT_EQ(model->diagnosticsSnapshot().recentEventCount, 300);
    EXPECT_TRUE(reportHasLine("App version: 9.9.9"));
}

TEST_F(DevAppModelDiagnostics, ReportNamesThePlayerOnlyOnOptInAndNeverCarriesTokens) {
    start();
    // Both tokens must exist before the searches at the end, because searching for an empty string
    // finds it at position 0 and never gives npos.
    ASSERT_TRUE(harness.drainUntil([this] {
        return !model->dinkConnection().token().empty() && !model->dinkConnection().connectToken().empty();
    }));
    const auto created = harness.clock->now();
    model->profiles.set({makeProfile("p1", "zezima 1", AccountType::main, true, created),
                         makeProfile("p2", "Other", AccountType::main, false, created)});
    model->rsn.set("zezima 1");
    // Spells the name with a capital and an underscore, while the profile has "zezima 1". The
    // redaction has to treat the two as the same name.
    model->hiscores().fetchIssue.set("Player Zezima_1 not found");

    const auto hidden = model->makeDebugReport(false).text;
    // Leaves out the first letter so that one search covers both the capital and the small
    // spelling.
    EXPECT_EQ(hidden.find("ezima"), std::string::npos) << hidden;
    EXPECT_TRUE(reportHasLine("  last fetch issue: Player [redacted] not found"));
    EXPECT_TRUE(reportHasLine("Profiles: 2"));
    EXPECT_TRUE(reportHasLine("Active RSN: zezima 1", true));

    // Searches the report that names the player, since opting in to the name must not let the
    // tokens in.
    const auto shown = model->makeDebugReport(true).text;
    EXPECT_EQ(shown.find(model->dinkConnection().token()), std::string::npos);
    EXPECT_EQ(shown.find(model->dinkConnection().connectToken()), std::string::npos);
}

TEST_F(DevAppModelDiagnostics, QuietHoursNeedTwoReadableDifferentEnds) {
    start();
    struct Case {
        const char* start;
        const char* end;
        std::optional<QuietHoursSchedule> expected;
    };
    // The ends are minutes after midnight: 22 * 60 = 1320 and 7 * 60 = 420. A start later than the
    // end is accepted and spans midnight. Equal ends, words, an hour past 23 and empty text all
    // give no schedule.
    const std::vector<Case> cases = {
        {"22:00", "07:00", QuietHoursSchedule{.startMinutes = 1320, .endMinutes = 420}},
        {"07:00", "07:00", std::nullopt},
        {"late", "07:00", std::nullopt},
        {"22:00", "25:00", std::nullopt},
        {"", "", std::nullopt},
    };
    // The one model is reused and the valid case comes first, so the later cases also show that
    // unreadable text does not leave the earlier schedule in place.
    for (const auto& item : cases) {
        model->notifications().quietHoursStart.set(item.start);
        model->notifications().quietHoursEnd.set(item.end);
        EXPECT_EQ(model->notificationPreferences().quietHours, item.expected) << item.start << "-" << item.end;
    }
}

TEST_F(DevAppModelDiagnostics, IronmanFlagFollowsTheActiveProfile) {
    start();
    const auto created = harness.clock->now();
    EXPECT_FALSE(model->isIronmanProfile());
    struct Case {
        AccountType type;
        bool ironman;
    };
    for (const auto& [type, ironman] : std::vector<Case>{{AccountType::main, false},
                                                         {AccountType::other, false},
                                                         {AccountType::ironman, true},
                                                         {AccountType::hardcoreIronman, true},
                                                         {AccountType::ultimateIronman, true},
                                                         {AccountType::groupIronman, true}}) {
        // An inactive ironman before the active profile must not count.
        model->profiles.set({makeProfile("idle", "Idle", AccountType::ironman, false, created),
                             makeProfile("active", "Active", type, true, created)});
        EXPECT_EQ(model->isIronmanProfile(), ironman) << toString(type);
    }
    // With no active profile the flag is false, even though the only profile in the list is a
    // group ironman.
    model->profiles.set({makeProfile("idle", "Idle", AccountType::groupIronman, false, created)});
    EXPECT_FALSE(model->isIronmanProfile());
}

}  // namespace
}  // namespace orvane
