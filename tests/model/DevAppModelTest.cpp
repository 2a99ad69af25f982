#include "foundation/Json.h"
#include "model/DevAppModel.h"

#include <gtest/gtest.h>

#include "records/settings/AppSettingsKey.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

PlayerProfile makeProfile(const std::string& id, std::optional<std::string> rsn, AccountType type, bool active,
                          Instant createdAt) {
    return PlayerProfile{.id = id,
                         .name = rsn.value_or(id),
                         .rsn = std::move(rsn),
                         .accountType = type,
                         .isActive = active,
                         .isArchived = false,
                         .createdAt = createdAt,
                         .updatedAt = createdAt};
}

HiscoresFetchResult fetchResult() {
    return HiscoresFetchResult{.payload = HiscoresPayload::decode(testing::ScriptedHiscoresTransport::validBody),
                               .rawJSON = testing::ScriptedHiscoresTransport::validBody,
                               .endpoint = "https://example.invalid/m=hiscore_oldschool/index_lite.json?player=x"};
}

// ---- Construction ----

TEST(DevAppModelConstruction, NormalWithoutContentPackOpensThePlayerStore) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    EXPECT_EQ(model->launchIssue(),
              "Bundled game database was not found at " + (harness.resourcesFolder() / "game.db").string() + ".");
    EXPECT_EQ(model->gameDatabase(), nullptr);
    EXPECT_NE(model->playerDatabase(), nullptr);
}

TEST(DevAppModelConstruction, RefusedContentPackKeepsBothStoresClosed) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    pack.execute("UPDATE meta SET value = '4' WHERE key = 'schema_version'");
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    EXPECT_EQ(model->launchIssue(), std::string(GameDatabaseError::incompatibleSchema("5", "4").what()));
    EXPECT_EQ(model->gameDatabase(), nullptr);
    EXPECT_EQ(model->playerDatabase(), nullptr);
    EXPECT_EQ(harness.playerStoreOpens, 0);
}

TEST(DevAppModelConstruction, PlayerStoreFailureReplacesTheMissingPackText) {
    DevAppModelHarness harness;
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
    EXPECT_FALSE(std::filesystem::exists(harness.dataFolder() / "player.db"));
}

TEST(DevAppModelConstruction, FreshModelDefaults) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(model->dinkListenerPort(), 48631);
    EXPECT_EQ(model->quietHoursStart(), "22:00");
    EXPECT_EQ(model->quietHoursEnd(), "07:00");
    EXPECT_EQ(model->graveMinutes(), 15);
    EXPECT_EQ(model->recommendationStyle(), RecommendationStyle::efficient);
    EXPECT_EQ(model->rsn(), "");
    EXPECT_TRUE(model->isMenuBarExtraEnabled());
    EXPECT_FALSE(model->needsProfileSetup());
}

TEST(DevAppModelConstruction, MenuBarSwitchStartsFromTheUserDefault) {
    DevAppModelHarness harness;
    harness.userDefaults->setValue("orvane.menuBarExtra.enabled", Json(false));
    EXPECT_FALSE(harness.makeModel(DevAppModelMode::testHost)->isMenuBarExtraEnabled());
}

TEST(DevAppModelConstruction, PreviewShowsExactlyTheFixtures) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::preview);
    EXPECT_TRUE(model->usesPreviewFixtures());
    EXPECT_EQ(model->playerDatabase(), nullptr);
    EXPECT_EQ(model->launchIssue(), std::nullopt);
    EXPECT_FALSE(model->isBootstrapping());
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->bosses().size(), 1u);
    EXPECT_EQ(model->quests().size(), 1u);
    EXPECT_EQ(model->diaries().size(), 1u);
    EXPECT_EQ(model->diaryTasks().size(), 1u);
    EXPECT_EQ(model->combatAchievements().size(), 1u);
    EXPECT_EQ(model->caThresholds().size(), 2u);
    EXPECT_EQ(model->unlockThresholds().size(), 1u);
    EXPECT_EQ(model->drops().size(), 1u);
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
    EXPECT_EQ(model->currentSnapshot()->fetchedAt, DevAppModelHarness::startTime() - 1080s);
    EXPECT_EQ(model->contentGeneratedAt(), DevAppModelHarness::startTime() - 3600s);
    EXPECT_EQ(model->currentSnapshot()->skills.at(2).name, "Sailing");
    EXPECT_EQ(model->currentSnapshot()->skills.at(2).rank, std::nullopt);
    EXPECT_EQ(model->monsterStats()[0].attributesJSON, R"(["dragon","undead","fiery"])");
}

TEST(DevAppModelConstruction, PreviewStartsNoIntegrationAndBootstrapOnlyToggles) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::preview);
    std::vector<bool> bootstrapping;
    auto connection = model->isBootstrapping.observe([&](bool value) { bootstrapping.push_back(value); });
    model->startIntegrationsIfNeeded();
    harness.run(model->bootstrap());
    EXPECT_EQ(harness.scheduler->repeats, 0);
    EXPECT_EQ(harness.listenersMade, 0);
    EXPECT_EQ(bootstrapping, (std::vector<bool>{true, false}));
    EXPECT_FALSE(std::filesystem::exists(harness.dataFolder() / "player.db"));
}

// ---- Settings loading ----

struct SettingsCase {
    const char* name;
    std::map<std::string, std::string> stored;
    std::function<void(const DevAppModel&)> check;
};

TEST(DevAppModelSettings, LoadersReadStoredTextsExactly) {
    const std::vector<SettingsCase> cases = {
        {"port 0", {{"dink_listener_port", "0"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port 70000", {{"dink_listener_port", "70000"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port letters", {{"dink_listener_port", "abc"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port leading space",
         {{"dink_listener_port", " 5000"}},
         [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port plus sign", {{"dink_listener_port", "+5000"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 5000); }},
        {"listener False",
         {{"dink_listener_enabled", "False"}},
         [](auto& m) { EXPECT_TRUE(m.isDinkListenerEnabled()); }},
        {"listener false",
         {{"dink_listener_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.isDinkListenerEnabled()); }},
        {"media false",
         {{"dink_event_media_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.isDinkEventMediaEnabled()); }},
        {"category TRUE",
         {{"connect_category_bank_enabled", "TRUE"}},
         [](auto& m) { EXPECT_FALSE(m.connectBankEnabled()); }},
        {"category true",
         {{"connect_category_combat_telemetry_enabled", "true"}},
         [](auto& m) { EXPECT_TRUE(m.connectCombatTelemetryEnabled()); }},
        {"first event",
         {{"dink_first_event_received", "true"}},
         [](auto& m) { EXPECT_TRUE(m.hasReceivedFirstDinkEvent()); }},
        {"notifications off",
         {{"notifications_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.notificationsEnabled()); }},
        {"quiet hours as typed",
         {{"quiet_hours_start", "25:99"}, {"quiet_hours_end", "6:5"}},
         [](auto& m) {
             EXPECT_EQ(m.quietHoursStart(), "25:99");
             EXPECT_EQ(m.quietHoursEnd(), "6:5");
         }},
        {"quiet hours null or empty",
         {{"quiet_hours_start", "null"}, {"quiet_hours_end", ""}},
         [](auto& m) {
             EXPECT_EQ(m.quietHoursStart(), "22:00");
             EXPECT_EQ(m.quietHoursEnd(), "07:00");
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        for (const auto& [key, value] : entry.stored) {
            model->playerDatabase()->setSettingValue(value, key);
        }
        harness.run(model->bootstrap());
        entry.check(*model);
    }
}

TEST(DevAppModelSettings, ProfileSettingsNeedAnActiveProfile) {
    const std::vector<SettingsCase> cases = {
        {"style JSON-quoted",
         {{"profile.p1.recommendation_style", "\"relaxed\""}},
         [](auto& m) { EXPECT_EQ(m.recommendationStyle(), RecommendationStyle::relaxed); }},
        {"style bare",
         {{"profile.p1.recommendation_style", "low-attention"}},
         [](auto& m) { EXPECT_EQ(m.recommendationStyle(), RecommendationStyle::lowAttention); }},
        {"style capitalised",
         {{"profile.p1.recommendation_style", "\"Relaxed\""}},
         [](auto& m) { EXPECT_EQ(m.recommendationStyle(), RecommendationStyle::efficient); }},
        {"menu bar off",
         {{"menu_bar_extra_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.isMenuBarExtraEnabled()); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        model->playerDatabase()->createProfile(
            makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));
        for (const auto& [key, value] : entry.stored) {
            model->playerDatabase()->setSettingValue(value, key);
        }
        harness.run(model->bootstrap());
        entry.check(*model);
    }
}

TEST(DevAppModelSettings, UnknownStyleKeepsThePreviousProfilesStyle) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    const auto t = DevAppModelHarness::startTime();
    auto& store = *model->playerDatabase();
    store.createProfile(makeProfile("b", std::nullopt, AccountType::main, false, t));
    store.createProfile(makeProfile("a", std::nullopt, AccountType::main, true, t + 1s));
    store.setSettingValue("\"ironman\"", "profile.a.recommendation_style");
    store.setSettingValue("\"Relaxed\"", "profile.b.recommendation_style");
    harness.run(model->bootstrap());
    ASSERT_EQ(model->recommendationStyle(), RecommendationStyle::ironman);
    harness.run(model->switchProfile("b"));
    EXPECT_EQ(model->recommendationStyle(), RecommendationStyle::ironman);
}

// ---- Start-up ----

TEST(DevAppModelBootstrap, SecondCallReturnsAtOnceWhileTheFirstRuns) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    bool firstDone = false;
    startDetached([](Task<void> task, bool& done) -> Task<void> {
        co_await std::move(task);
        done = true;
    }(model->bootstrap(), firstDone));
    ASSERT_TRUE(model->isBootstrapping());
    harness.run(model->bootstrap());
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(model->isBootstrapping());
    harness.drainUntil([&] { return firstDone; });
    EXPECT_FALSE(model->isBootstrapping());
    EXPECT_EQ(model->contentSchemaVersion(), "5");
}

TEST(DevAppModelBootstrap, NoActiveProfileAsksForSetupAndFetchesNothing) {
    for (const bool withInactiveProfile : {false, true}) {
        SCOPED_TRACE(withInactiveProfile);
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        if (withInactiveProfile) {
            model->playerDatabase()->createProfile(
                makeProfile("p1", "Alice", AccountType::main, true, DevAppModelHarness::startTime()));
            sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
            raw.execute("UPDATE profile SET is_active = 0");
        }
        harness.run(model->bootstrap());
        EXPECT_TRUE(model->needsProfileSetup());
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
    for (const auto& [age, rsn, requests] :
         std::vector<Case>{{21'600s, "Alice", 1}, {21'599s, "Alice", 0}, {90'000s, std::nullopt, 0}}) {
        SCOPED_TRACE(age.count());
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        auto& store = *model->playerDatabase();
        const auto now = DevAppModelHarness::startTime();
        store.createProfile(makeProfile("p1", rsn, AccountType::main, true, now - 48h));
        store.saveHiscoresSnapshot("p1", fetchResult(), now - age);
        harness.run(model->bootstrap());
        EXPECT_EQ(harness.transport->requestCount(), requests);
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
    for (const auto& [text, expected] : std::vector<Case>{{"20", 20}, {"+20", 20}, {" 20", 15}, {"ten", 15}}) {
        SCOPED_TRACE(text);
        DevAppModelHarness harness;
        testing::ContentPackFixture pack;
        pack.execute(std::string("INSERT INTO meta (key, value) VALUES ('grave_minutes', '") + text +
                     "'), ('generated_at', '2026-01-02T03:04:05Z')");
        harness.bundleGameDatabase(pack.file());
        auto model = harness.makeModel();
        harness.run(model->bootstrap());
        EXPECT_EQ(model->graveMinutes(), expected);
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
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        raw.execute("UPDATE profile SET created_at = 'not a date'");
    }
    harness.run(model->bootstrap());
    EXPECT_EQ(model->launchIssue(), std::string(PlayerDatabaseError::invalidStoredDate("not a date").what()));
    EXPECT_FALSE(model->needsProfileSetup());
    EXPECT_FALSE(model->isBootstrapping());
}

// ---- Profiles ----

class DevAppModelProfiles : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
    }
    PlayerDatabase& store() { return *model->playerDatabase(); }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelProfiles, CreateTrimsNameAndRSNAndFetchesForAnRSN) {
    harness.run(model->createProfile("   ", std::string("  Zezima \n"), AccountType::ironman));
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_EQ(model->profiles()[0].name, "Zezima");
    EXPECT_EQ(model->profiles()[0].rsn, "Zezima");
    EXPECT_EQ(model->rsn(), "Zezima");
    EXPECT_EQ(model->accountType(), AccountType::ironman);
    EXPECT_FALSE(model->needsProfileSetup());
    EXPECT_EQ(harness.transport->requestCount(), 1u);
    EXPECT_EQ(model->snapshots().size(), 1u);
}

TEST_F(DevAppModelProfiles, CreateWithoutNameOrRSNMakesMyCharacterAndNoFetch) {
    harness.run(model->createProfile("", std::string("   "), AccountType::main));
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_EQ(model->profiles()[0].name, "My character");
    EXPECT_EQ(model->profiles()[0].rsn, std::nullopt);
    EXPECT_EQ(model->rsn(), "");
    EXPECT_EQ(harness.transport->requestCount(), 0u);
}

TEST_F(DevAppModelProfiles, SwitchRenameAndAccountType) {
    harness.run(model->createProfile("First", std::nullopt, AccountType::main));
    harness.clock->advance(1s);
    harness.run(model->createProfile("Second", std::nullopt, AccountType::ironman));
    const auto first = model->profiles()[0].name == "First" ? model->profiles()[0] : model->profiles()[1];
    ASSERT_NE(model->activeProfileID(), first.id);

    harness.run(model->switchProfile(first.id));
    EXPECT_EQ(model->activeProfileID(), first.id);
    EXPECT_EQ(model->accountType(), AccountType::main);

    harness.run(model->renameProfile(first.id, "  Renamed  "));
    harness.run(model->renameProfile(first.id, "   "));
    EXPECT_EQ(store().fetchProfiles().size(), 2u);
    const auto renamed = model->activeProfiles();
    EXPECT_TRUE(std::any_of(renamed.begin(), renamed.end(), [](auto& p) { return p.name == "Renamed"; }));

    harness.run(model->setActiveProfileAccountType(AccountType::hardcoreIronman));
    EXPECT_EQ(model->accountType(), AccountType::hardcoreIronman);
    EXPECT_EQ(store().fetchProfiles().size(), 2u);
    for (const auto& profile : model->profiles()) {
        if (profile.id == first.id) {
            EXPECT_EQ(profile.accountType, AccountType::hardcoreIronman);
        }
    }
}

TEST_F(DevAppModelProfiles, ArchivingTheOnlyProfileShowsTheStoresRefusal) {
    harness.run(model->createProfile("Only", std::nullopt, AccountType::main));
    const auto id = *model->activeProfileID();
    harness.run(model->archiveProfile(id));
    std::string refusal;
    try {
        store().archiveProfile(id);
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    ASSERT_FALSE(refusal.empty());
    EXPECT_EQ(model->companionIssue(), refusal);
    EXPECT_EQ(model->activeProfileID(), id);
    EXPECT_FALSE(model->needsProfileSetup());
}

TEST_F(DevAppModelProfiles, ArchivingTheActiveOneLoadsTheOldestRemaining) {
    const auto t = DevAppModelHarness::startTime();
    store().createProfile(makeProfile("oldest", "Oldie", AccountType::ironman, false, t - 3h));
    store().saveHiscoresSnapshot("oldest", fetchResult(), t - 1h);
    store().createProfile(makeProfile("middle", "Mid", AccountType::main, false, t - 2h));
    store().createProfile(makeProfile("newest", "New", AccountType::main, true, t - 1h));
    // The observation brings the model up to date with writes made behind it.
    harness.drainUntil([&] { return model->profiles().size() == 3 && model->activeProfileID() == "newest"; });

    harness.run(model->archiveProfile("newest"));
    EXPECT_EQ(model->activeProfileID(), "oldest");
    EXPECT_EQ(model->rsn(), "Oldie");
    EXPECT_EQ(model->accountType(), AccountType::ironman);
    EXPECT_EQ(model->snapshots().size(), 1u);
    EXPECT_EQ(model->archivedProfiles().size(), 1u);
    EXPECT_EQ(model->activeProfiles().size(), 2u);
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST_F(DevAppModelProfiles, SwitchToUnknownArchivedOrActiveDoesNothing) {
    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    model->companionIssue.set("kept");
    const auto active = *model->activeProfileID();
    for (const auto& id : {std::string("missing"), active}) {
        harness.run(model->switchProfile(id));
        EXPECT_EQ(model->companionIssue(), "kept");
        EXPECT_EQ(model->activeProfileID(), active);
    }
}

TEST_F(DevAppModelProfiles, ProfileForFetchReusesACaseDifferentRSNOfTheSameType) {
    const auto t = DevAppModelHarness::startTime();
    store().createProfile(makeProfile("alice", "Alice", AccountType::main, false, t - 2h));
    store().createProfile(makeProfile("other", "Other", AccountType::main, true, t - 1h));
    harness.drainUntil([&] { return model->profiles().size() == 2; });

    std::optional<PlayerProfile> found;
    harness.run([](DevAppModel& m, std::optional<PlayerProfile>& out) -> Task<void> {
        out = co_await m.profileForFetch(m.playerDatabase(), "ALICE");
    }(*model, found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, "alice");
    EXPECT_EQ(store().fetchProfiles().size(), 2u);

    model->accountType.set(AccountType::ironman);
    harness.run([](DevAppModel& m, std::optional<PlayerProfile>& out) -> Task<void> {
        out = co_await m.profileForFetch(m.playerDatabase(), "alice");
    }(*model, found));
    EXPECT_NE(found->id, "alice");
    EXPECT_EQ(found->rsn, "alice");
    EXPECT_EQ(found->accountType, AccountType::ironman);
    EXPECT_EQ(store().fetchProfiles().size(), 3u);
}

// ---- Unlock ownership, quarantined facts and switches ----

TEST_F(DevAppModelProfiles, UnlockAnswersAndQuarantinedFacts) {
    model->companionIssue.set("kept");
    harness.run(model->setUnlockOwned("fairy-rings", true));  // no active profile: nothing happens
    EXPECT_EQ(model->companionIssue(), "kept");
    EXPECT_TRUE(model->unlockOwnership().empty());

    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    const auto id = *model->activeProfileID();
    harness.run(model->setUnlockOwned("fairy-rings", true));
    EXPECT_EQ(model->unlockOwnership(), (std::map<std::string, bool>{{"fairy-rings", true}}));
    harness.clock->advance(1s);
    harness.run(model->setUnlockOwned("fairy-rings", false));
    EXPECT_EQ(model->unlockOwnership(), (std::map<std::string, bool>{{"fairy-rings", false}}));

    const auto t = harness.clock->now();
    store().setCompletionFact(id, "quest", "cooks-assistant", true, t);
    store().setCompletionFact(id, "quest", "cooks-assistant", false, t + 1s);
    harness.run(model->reloadCompanionData(id));
    ASSERT_EQ(model->quarantinedFacts().size(), 1u);
    harness.run(model->rejectQuarantinedFact(model->quarantinedFacts()[0]));
    EXPECT_TRUE(model->quarantinedFacts().empty());
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST_F(DevAppModelProfiles, RecommendationStyleIsStoredAsAJSONString) {
    harness.run(model->setRecommendationStyle(RecommendationStyle::relaxed));
    EXPECT_EQ(model->recommendationStyle(), RecommendationStyle::efficient);  // no active profile

    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    const auto id = *model->activeProfileID();
    harness.run(model->setRecommendationStyle(RecommendationStyle::lowAttention));
    EXPECT_EQ(model->recommendationStyle(), RecommendationStyle::lowAttention);
    EXPECT_EQ(store().settingValue("profile." + id + ".recommendation_style"), "\"low-attention\"");
}

TEST(DevAppModelSwitches, MenuBarSwitchWithoutAStoreStillUpdatesTheDefault) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    harness.run(model->setMenuBarExtraEnabled(false));
    EXPECT_FALSE(model->isMenuBarExtraEnabled());
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), false);
}

TEST(DevAppModelSwitches, PreviewKeepsPreferencesInMemory) {
    DevAppModelHarness harness;
    harness.userDefaults->setValue("orvane.menuBarExtra.enabled", Json(true));
    auto model = harness.makeModel(DevAppModelMode::preview);
    harness.run(model->setMenuBarExtraEnabled(false));
    model->userDefaults()->setValue("palette.recent", Json("from the preview"));

    EXPECT_FALSE(model->isMenuBarExtraEnabled());
    EXPECT_NE(model->userDefaults(), harness.userDefaults);
    // The user's own preferences are untouched.
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), true);
    EXPECT_EQ(harness.userDefaults->value("palette.recent"), std::nullopt);
}

TEST_F(DevAppModelProfiles, MenuBarSwitchWritesBothStores) {
    harness.run(model->setMenuBarExtraEnabled(false));
    EXPECT_EQ(store().settingValue("menu_bar_extra_enabled"), "false");
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), false);
}

// ---- Live observation ----

TEST(DevAppModelObservation, OneExternalWriteGivesExactlyOneReload) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    int passes = 0;
    auto connection = model->profiles.observe([&](const auto&) { ++passes; });

    // The value the stream starts with is not a change.
    harness.drainFor(150ms);
    EXPECT_EQ(passes, 0);

    model->playerDatabase()->createProfile(
        makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));
    harness.drainUntil([&] { return passes == 1; });
    harness.drainFor(200ms);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(model->activeProfileID(), "p1");
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST(DevAppModelObservation, AStoreErrorStopsLiveUpdates) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    {
        // A row the store cannot read, written behind its back.
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        raw.execute(
            "INSERT INTO profile (id, name, rsn, account_type, is_active, archived, created_at, updated_at) "
            "VALUES ('bad', 'Bad', NULL, 'main', 1, 0, 'not a date', 'not a date')");
    }
    model->playerDatabase()->setSettingValue("true", "notifications_enabled");
    const std::string expected =
        "Live database updates stopped: " + std::string(PlayerDatabaseError::invalidStoredDate("not a date").what());
    harness.drainUntil([&] { return model->companionIssue() == expected; });

    int passes = 0;
    auto connection = model->profiles.observe([&](const auto&) { ++passes; });
    model->playerDatabase()->setSettingValue("false", "notifications_enabled");
    harness.drainFor(200ms);
    EXPECT_EQ(passes, 0);
}

// ---- Integrations ----

TEST(DevAppModelIntegrations, StartOnceWithTheLoadedPortAndSwitch) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    model->playerDatabase()->setSettingValue("5001", "dink_listener_port");
    harness.run(model->bootstrap());
    harness.drainUntil([&] { return harness.listenersMade == 1; });
    EXPECT_EQ(model->dinkConnection().port(), 5001);
    EXPECT_EQ(harness.scheduler->repeats, 1);
    EXPECT_TRUE(model->eventMediaStore().has_value());

    model->startIntegrationsIfNeeded();
    harness.drainFor(100ms);
    EXPECT_EQ(harness.listenersMade, 1);
    EXPECT_EQ(harness.scheduler->repeats, 1);
}

TEST(DevAppModelIntegrations, ADisabledListenerStillStartsTheJournalWatcher) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    model->playerDatabase()->setSettingValue("false", "dink_listener_enabled");
    harness.run(model->bootstrap());
    harness.drainFor(100ms);
    EXPECT_FALSE(model->dinkConnection().isEnabled());
    EXPECT_EQ(harness.listenersMade, 0);
    EXPECT_EQ(harness.scheduler->repeats, 1);
}

TEST(DevAppModelSupport, FileSizesForDiagnostics) {
    testing::DevAppModelHarness harness;
    auto withoutPack = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(withoutPack->bundledGameDatabaseBytes(), std::nullopt);
    EXPECT_EQ(DevAppModel::fileSize(harness.dataFolder() / "missing.db"), std::nullopt);

    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    auto withPack = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(withPack->bundledGameDatabaseBytes(), static_cast<std::int64_t>(std::filesystem::file_size(pack.file())));
}

TEST(DevAppModelObservation, AWriteThatActivatesAnotherProfileLoadsItsSnapshots) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    auto& store = *model->playerDatabase();
    const auto t = testing::DevAppModelHarness::startTime();
    store.createProfile(makeProfile("other", std::nullopt, AccountType::main, false, t - 2h));
    store.saveHiscoresSnapshot("other", fetchResult(), t - 1h);
    store.createProfile(makeProfile("first", std::nullopt, AccountType::main, true, t - 1h));
    harness.run(model->bootstrap());
    ASSERT_EQ(model->activeProfileID(), "first");
    ASSERT_TRUE(model->snapshots().empty());

    store.setActiveProfile("other", t);
    harness.drainUntil([&] { return model->activeProfileID() == "other" && model->snapshots().size() == 1; });
    EXPECT_EQ(model->currentSnapshot(), model->snapshots()[0]);
}

}  // namespace
}  // namespace orvane
