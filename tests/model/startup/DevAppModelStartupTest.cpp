/*
 * Follows the application model from construction through bootstrap. The construction tests vary
 * the mode, the content pack and the store opener, and check which stores open and which launch
 * issue is shown. The start-up tests run bootstrap against a real player store and check the busy
 * flag, the request for profile setup, the automatic hiscores fetch and the pack's metadata. What
 * construction depends on is set on the harness before makeModel, while stored rows are written
 * between makeModel and bootstrap.
 */
#include "foundation/Json.h"
#include "model/DevAppModel.h"

#include <gtest/gtest.h>

#include "records/settings/AppSettingsKey.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::DevAppModelProfiles;
using testing::fetchResult;
using testing::makeProfile;

// ---- Construction ----

TEST(DevAppModelConstruction, NormalWithoutContentPackOpensThePlayerStore) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    // A missing pack is reported but does not stop the player store from opening, unlike a pack
    // that is refused.
    EXPECT_EQ(model->launchIssue(),
              "Bundled game database was not found at " + (harness.resourcesFolder() / "game.db").string() + ".");
    EXPECT_EQ(model->gameDatabase(), nullptr);
    EXPECT_NE(model->playerDatabase(), nullptr);
}

TEST(DevAppModelConstruction, RefusedContentPackKeepsBothStoresClosed) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    // Marks the pack with schema version 4 where the model expects 5, which are the two values in
    // the error text compared below.
    pack.execute("UPDATE meta SET value = '4' WHERE key = 'schema_version'");
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    EXPECT_EQ(model->launchIssue(), std::string(GameDatabaseError::incompatibleSchema("5", "4").what()));
    EXPECT_EQ(model->gameDatabase(), nullptr);
    EXPECT_EQ(model->playerDatabase(), nullptr);
    // The opener was never called, so the store was not merely opened and dropped again. A refused
    // pack stops construction before the player's data is touched.
    EXPECT_EQ(harness.playerStoreOpens, 0);
}

TEST(DevAppModelConstruction, PlayerStoreFailureReplacesTheMissingPackText) {
    DevAppModelHarness harness;
    // No pack is bundled either, so two problems compete for the single launch issue; the store's
    // text wins.
    harness.playerStoreOpener = [](Instant) -> std::shared_ptr<PlayerDatabase> {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    };
    auto model = harness.makeModel();
    EXPECT_EQ(model->launchIssue(), "The application data directory is unavailable.");
    EXPECT_EQ(model->playerDatabaseUnavailableText(), "The application data directory is unavailable.");
    EXPECT_EQ(model->playerDatabase(), nullptr);
}

TEST(DevAppModelConstruction, ValidPackAndStoreLeaveNoLaunchIssue) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    EXPECT_EQ(model->launchIssue(), std::nullopt);
    EXPECT_NE(model->gameDatabase(), nullptr);
    EXPECT_NE(model->playerDatabase(), nullptr);
}

TEST(DevAppModelConstruction, TestHostOpensNoStore) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(model->launchIssue(), std::nullopt);
    EXPECT_EQ(model->gameDatabase(), nullptr);
    EXPECT_EQ(model->playerDatabase(), nullptr);
    EXPECT_EQ(harness.playerStoreOpens, 0);
    // With a valid pack bundled, the stores stay closed because of the mode alone, and no database
    // file is left on disk.
    EXPECT_FALSE(std::filesystem::exists(harness.dataFolder() / "player.db"));
}

TEST(DevAppModelConstruction, FreshModelDefaults) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(model->dinkListenerPort(), 48631);
    EXPECT_EQ(model->notifications().quietHoursStart(), "22:00");
    EXPECT_EQ(model->notifications().quietHoursEnd(), "07:00");
    EXPECT_EQ(model->graveMinutes(), 15);
    EXPECT_EQ(model->preferences().recommendationStyle(), RecommendationStyle::efficient);
    EXPECT_EQ(model->rsn(), "");
    EXPECT_TRUE(model->preferences().isMenuBarExtraEnabled());
    // There is no profile yet, but bootstrap has not run, and asking for setup is left to
    // start-up.
    EXPECT_FALSE(model->needsProfileSetup());
}

TEST(DevAppModelConstruction, MenuBarSwitchStartsFromTheUserDefault) {
    DevAppModelHarness harness;
    // Written before the model is made, because the preference takes its first value from the
    // defaults during construction.
    harness.userDefaults->setValue("orvane.menuBarExtra.enabled", Json(false));
    EXPECT_FALSE(harness.makeModel(DevAppModelMode::testHost)->preferences().isMenuBarExtraEnabled());
}

TEST(DevAppModelConstruction, PreviewShowsExactlyTheFixtures) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::preview);
    EXPECT_TRUE(model->usesPreviewFixtures());
    EXPECT_EQ(model->playerDatabase(), nullptr);
    EXPECT_EQ(model->launchIssue(), std::nullopt);
    EXPECT_FALSE(model->isBootstrapping());
    EXPECT_EQ(model->items().size(), 3u);
    EXPECT_EQ(model->geWatchlistModel().watchlistItems().size(), 3u);
    EXPECT_EQ(model->bosses().size(), 1u);
    EXPECT_EQ(model->quests().size(), 1u);
    EXPECT_EQ(model->diaries().size(), 1u);
    EXPECT_EQ(model->diaryTasks().size(), 1u);
    EXPECT_EQ(model->combatAchievements().size(), 1u);
    EXPECT_EQ(model->caThresholds().size(), 2u);
    EXPECT_EQ(model->unlockThresholds().size(), 1u);
    EXPECT_EQ(model->drops().size(), 1u);
    // Stops the test if the list is empty, because the next line indexes into it.
    ASSERT_EQ(model->goalTemplates().size(), 1u);
    EXPECT_EQ(model->goalTemplates()[0].milestones.size(), 1u);
    EXPECT_EQ(model->ladderSteps().size(), 1u);
    EXPECT_EQ(model->bossReadinessFactors().size(), 1u);
    EXPECT_EQ(model->itemStats().size(), 1u);
    EXPECT_EQ(model->monsterStats().size(), 1u);
    EXPECT_TRUE(model->profiles().empty());
    EXPECT_TRUE(model->guides().empty());
    EXPECT_EQ(model->caTaskNameMap(), (std::map<std::string, std::string>{{"chop-chop-chop", "vorkath-easy-1"}}));
    ASSERT_EQ(model->snapshots().size(), 1u);
    EXPECT_EQ(model->currentSnapshot(), model->snapshots()[0]);
    // The fixture times are counted back from the harness's start time, 18 minutes for the
    // snapshot and one hour for the pack, so they do not depend on the real clock.
    EXPECT_EQ(model->currentSnapshot()->fetchedAt, DevAppModelHarness::startTime() - 1080s);
    EXPECT_EQ(model->contentGeneratedAt(), DevAppModelHarness::startTime() - 3600s);
    EXPECT_EQ(model->currentSnapshot()->skills.at(2).name, "Sailing");
    // A skill without a rank holds no value, not a rank of zero.
    EXPECT_EQ(model->currentSnapshot()->skills.at(2).rank, std::nullopt);
    EXPECT_EQ(model->monsterStats()[0].attributesJSON, R"(["dragon","undead","fiery"])");
}

TEST(DevAppModelConstruction, PreviewStartsNoIntegrationAndBootstrapOnlyToggles) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::preview);
    std::vector<bool> bootstrapping;
    // The observer is not called with the value at the time of connecting; otherwise the list
    // compared below would begin with an extra false.
    auto connection = model->isBootstrapping.observe([&](bool value) { bootstrapping.push_back(value); });
    model->startIntegrationsIfNeeded();
    harness.run(model->bootstrap());
    // The integrations were asked for explicitly, and still no repeating job was scheduled and no
    // listener made.
    EXPECT_EQ(harness.scheduler->repeats, 0);
    EXPECT_EQ(harness.listenersMade, 0);
    EXPECT_EQ(bootstrapping, (std::vector<bool>{true, false}));
    EXPECT_FALSE(std::filesystem::exists(harness.dataFolder() / "player.db"));
}

// ---- Start-up ----

TEST(DevAppModelBootstrap, SecondCallReturnsAtOnceWhileTheFirstRuns) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    bool firstDone = false;
    // Starts the first bootstrap without waiting for it. The task is moved into the coroutine's
    // parameters, so the frame owns it while it is suspended, and the flag is a local that
    // outlives it.
    startDetached([](Task<void> task, bool& done) -> Task<void> {
        co_await std::move(task);
        done = true;
    }(model->bootstrap(), firstDone));
    // Already true when the detached start returns, so bootstrap raises the flag before it first
    // suspends. That is what lets a second call see that one is running.
    ASSERT_TRUE(model->isBootstrapping());
    harness.run(model->bootstrap());
    // The second call ended while the first was still pending. It neither waited for the first nor
    // lowered the flag that belongs to it.
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(model->isBootstrapping());
    harness.drainUntil([&] { return firstDone; });
    EXPECT_FALSE(model->isBootstrapping());
    EXPECT_EQ(model->contentSchemaVersion(), "5");
}

TEST(DevAppModelBootstrap, NoActiveProfileAsksForSetupAndFetchesNothing) {
    // Covers both ways to have no active profile: an empty store, and a store whose only profile
    // is inactive.
    for (const bool withInactiveProfile : {false, true}) {
        SCOPED_TRACE(withInactiveProfile);
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        if (withInactiveProfile) {
            model->playerDatabase()->createProfile(
                makeProfile("p1", "Alice", AccountType::main, true, DevAppModelHarness::startTime()));
            // A second connection to the file the model has open, used to write a state directly
            // into the table. The busy timeout makes it wait up to ten seconds for a lock instead
            // of failing at once.
            sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
            raw.execute("PRAGMA busy_timeout = 10000");
            raw.execute("UPDATE profile SET is_active = 0");
        }
        harness.run(model->bootstrap());
        EXPECT_TRUE(model->needsProfileSetup());
        // The inactive profile is still loaded and listed, so the request for setup depends on an
        // active profile and not on an empty list.
        EXPECT_EQ(model->profiles().size(), withInactiveProfile ? 1u : 0u);
        EXPECT_EQ(harness.transport->requestCount(), 0u);
        EXPECT_EQ(model->rsn(), "");
    }
}

TEST(DevAppModelBootstrap, AutomaticFetchWhenTheNewestSnapshotIsSixHoursOld) {
    struct Case {
        std::chrono::seconds age;
        std::optional<std::string> rsn;
        std::size_t requests;
    };
    // Six hours is 21,600 seconds and the limit is inclusive: at that age a fetch is made, one
    // second younger none is. At 90,000 seconds the snapshot is old enough, but the profile has no
    // name to look up, so nothing is requested.
    for (const auto& [age, rsn, requests] :
         std::vector<Case>{{21'600s, "Alice", 1}, {21'599s, "Alice", 0}, {90'000s, std::nullopt, 0}}) {
        SCOPED_TRACE(age.count());
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        auto& store = *model->playerDatabase();
        const auto now = DevAppModelHarness::startTime();
        // Created 48 hours back so that the profile is older than its snapshot in every case, the
        // oldest being 25 hours.
        store.createProfile(makeProfile("p1", rsn, AccountType::main, true, now - 48h));
        store.saveHiscoresSnapshot("p1", fetchResult(), now - age);
        harness.run(model->bootstrap());
        EXPECT_EQ(harness.transport->requestCount(), requests);
        // The stored snapshot plus one for each fetch: two in the first case, one in the others.
        EXPECT_EQ(model->snapshots().size(), 1u + requests);
        EXPECT_EQ(model->rsn(), rsn.value_or(""));
        EXPECT_FALSE(model->needsProfileSetup());
    }
}

TEST(DevAppModelBootstrap, ContentMetadataIsReadByItsExactRules) {
    struct Case {
        const char* graveMinutes;
        std::int64_t expected;
    };
    // A leading plus sign is accepted. A leading space or a word makes the text unreadable, and
    // the value then stays at 15, the default of a fresh model.
    for (const auto& [text, expected] : std::vector<Case>{{"20", 20}, {"+20", 20}, {" 20", 15}, {"ten", 15}}) {
        SCOPED_TRACE(text);
        DevAppModelHarness harness;
        testing::ContentPackFixture pack;
        // Both rows go in with one statement, and the text is pasted between SQL quotes, so a case
        // must not contain a quote itself.
        pack.execute(std::string("INSERT INTO meta (key, value) VALUES ('grave_minutes', '") + text +
                     "'), ('generated_at', '2026-01-02T03:04:05Z')");
        harness.bundleGameDatabase(pack.file());
        auto model = harness.makeModel();
        harness.run(model->bootstrap());
        EXPECT_EQ(model->graveMinutes(), expected);
        // The trailing Z means UTC, which is also what sys_days counts in, so the result does not
        // depend on the machine's time zone.
        EXPECT_EQ(model->contentGeneratedAt(), std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + 3h + 4min + 5s);
        EXPECT_EQ(model->launchIssue(), std::nullopt);
    }
}

TEST(DevAppModelBootstrap, ProfileReadFailureBecomesTheLaunchIssue) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    model->playerDatabase()->createProfile(
        makeProfile("p1", "Alice", AccountType::main, true, DevAppModelHarness::startTime()));
    {
        // The enclosing braces close this connection before bootstrap reads the table through the
        // model's own.
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        raw.execute("PRAGMA busy_timeout = 10000");
        raw.execute("UPDATE profile SET created_at = 'not a date'");
    }
    harness.run(model->bootstrap());
    // No pack is bundled, so the launch issue already held the missing pack text; the failed read
    // replaces it.
    EXPECT_EQ(model->launchIssue(), std::string(PlayerDatabaseError::invalidStoredDate("not a date").what()));
    // A profile list that could not be read does not count as an empty one, so the player is not
    // asked to set up a profile that may exist.
    EXPECT_FALSE(model->needsProfileSetup());
    // The flag is lowered on the failure path too; left up, it would make later bootstrap calls
    // return at once.
    EXPECT_FALSE(model->isBootstrapping());
}

}  // namespace
}  // namespace orvane
