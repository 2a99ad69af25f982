/*
 * Checks what the model reads out for the player's day: timers, routines, the grave reminder, the
 * Monday review, owned items, the brief after an absence and tonight's plan. Tests set the model's
 * in-memory lists directly, move a manual clock and read the result, which is worked out from
 * both. Where persistence matters, they go through a real store that the fixture shares with the
 * model, including a restart on the same files. The last test does the same from the outside: it
 * fills a data folder, runs the headless print and parses its JSON.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppTrayModel.h"
#include "model/startup/HeadlessToday.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// Monday 2026-03-02, the day after the harness's start.
const Instant kMonday = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2};

// The real store; the setting write can be refused.
class TodayStoreProbe final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Throws before the base class is reached, so a refused setting is not written at all.
    void setSettingValue(const std::string& value, const std::string& key) override {
        if (refuseSettings) {
            throw std::runtime_error("The setting could not be stored.");
        }
        SQLitePlayerDatabase::setSettingValue(value, key);
    }
    // Atomic, so the test may flip it even if the store is being called from another thread.
    std::atomic<bool> refuseSettings{false};
};

// Holds a single skill, so the XP gained between two of these is simply the difference of their
// attackXP values.
HiscoreSnapshot todaySnapshot(std::string id, Instant fetchedAt, std::int64_t attackXP) {
    HiscoreSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.fetchedAt = fetchedAt;
    snapshot.skills.push_back({.name = "Attack", .rank = 1, .level = 60, .xp = attackXP});
    return snapshot;
}

GrowTimer todayTimer(std::string id, Instant readyAt, bool dismissed = false) {
    GrowTimer timer;
    timer.id = id;
    timer.label = id;
    timer.readyAt = readyAt;
    timer.isDismissed = dismissed;
    return timer;
}

// Keeps a second reference to the store the model opened. Tests use it to check what was written,
// to insert rows behind the model's back and to make writes fail.
class TodayReadoutsModel : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before makeModel, which opens the store through it. It runs again when a
        // test makes a second model, and store then points to the new one.
        harness.playerStoreOpener = [this](Instant now) {
            store = std::make_shared<TodayStoreProbe>(harness.dataFolder() / "player.db",
                                                      harness.dataFolder() / "Backups", now);
            return store;
        };
        model = harness.makeModel();
        ASSERT_NE(model->playerDatabase(), nullptr);
    }

    // Goes through the model rather than the store, so the new profile is also the active one; the
    // dereference depends on that.
    std::string createProfile() {
        harness.run(model->createProfile("Main", "Main", AccountType::main));
        return *model->activeProfileID();
    }

    DevAppModelHarness harness;
    std::shared_ptr<TodayStoreProbe> store;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(TodayReadoutsModel, TrayAdapterReadsTheSameReadouts) {
    const auto now = harness.clock->now();
    // The dismissed timer must drop out everywhere. The other two are ready at the same moment,
    // and the tie goes to herbs, the first of them in the list.
    model->growTimers.set(
        {todayTimer("gone", now - 1h, true), todayTimer("herbs", now + 3599s), todayTimer("trees", now + 3599s)});
    PlayerRoutine manual;
    manual.id = "manual";
    manual.cadence = RoutineCadence::manual;
    PlayerRoutine daily;
    daily.id = "daily";
    model->routines.set({manual, daily});

    DevAppTrayModel tray(*model);
    EXPECT_EQ(tray.activeGrowTimers(), model->activeGrowTimers());
    EXPECT_EQ(model->activeGrowTimers().size(), 2u);
    EXPECT_EQ(model->soonestActiveGrowTimer()->id, "herbs");
    // The manual routine has no reset to fall due at, so the daily one is left.
    ASSERT_EQ(tray.dueRoutines().size(), 1u);
    EXPECT_EQ(tray.dueRoutines()[0].id, "daily");
    // 3599 seconds are 59 minutes and 59 seconds. An hour later the timer is one second past
    // ready, and the text changes to "Ready".
    EXPECT_EQ(model->menuBarCountdownText(now), "59:59");
    EXPECT_EQ(model->menuBarCountdownText(now + 1h), "Ready");
}

TEST_F(TodayReadoutsModel, GraveUsesThePackMinutesAndTheDismissal) {
    DeathRecord death;
    death.id = "d1";
    // Exactly on the edge of the default window: at 3600 seconds the death is still shown, at 3601
    // it is gone.
    death.at = harness.clock->now() - 3600s;
    model->deaths.set({death});
    EXPECT_EQ(model->graveAssistantDeath(), death);
    harness.clock->advance(1s);
    EXPECT_EQ(model->graveAssistantDeath(), std::nullopt);
    // The death is 3601 seconds old here and comes back, so a graveMinutes of 30 gives a window
    // longer than half an hour; don't read the value as the whole window.
    model->graveMinutes.set(30);
    EXPECT_EQ(model->graveAssistantDeath(), death);
    // Dismissal goes by the death's id and wins even though the window is still open.
    model->dismissedDeathID.set("d1");
    EXPECT_EQ(model->graveAssistantDeath(), std::nullopt);
}

TEST_F(TodayReadoutsModel, WeekInReviewShowsOnMondaysUntilDismissed) {
    const auto profileID = createProfile();
    // One snapshot lies on each side of Monday midnight. The older is the baseline, so the gain is
    // 500 - 100 = 400.
    model->snapshots.set({todaySnapshot("new", kMonday + 1h, 500), todaySnapshot("old", kMonday - 1h, 100)});

    harness.clock->set(kMonday + 24h + 8h);  // Tuesday
    EXPECT_EQ(model->weekInReview(), std::nullopt);
    harness.clock->set(kMonday + 8h);
    ASSERT_TRUE(model->weekInReview());
    EXPECT_EQ(model->weekInReview()->xpBySkill.at(0).xpGained, 400);

    harness.run(model->dismissWeekInReview());
    EXPECT_EQ(model->weekInReviewDismissedWeekKey(), "2026-03-02");
    EXPECT_EQ(model->weekInReview(), std::nullopt);
    // The key holds both the profile and the week, so a dismissal hides neither another profile's
    // review nor a later week's.
    EXPECT_EQ(store->settingValue(AppSettingsKey::weekReviewDismissed(profileID, "2026-03-02")), "true");
    EXPECT_EQ(model->companionIssue(), std::nullopt);

    // A restarted model reads the dismissal back for this week.
    model.reset();
    // The test's own reference has to go too, or the first store would stay open while the new
    // model opens the same files.
    store.reset();
    model = harness.makeModel();
    harness.run(model->bootstrap());
    EXPECT_EQ(model->weekInReviewDismissedWeekKey(), "2026-03-02");
    // The snapshots were set in memory and never stored, so they are given again; without them a
    // missing review would prove nothing about the dismissal.
    model->snapshots.set({todaySnapshot("new", kMonday + 1h, 500), todaySnapshot("old", kMonday - 1h, 100)});
    EXPECT_EQ(model->weekInReview(), std::nullopt);
    // The following Monday brings a new review.
    harness.clock->set(kMonday + 7 * 24h + 1h);
    model->snapshots.set(
        {todaySnapshot("next", kMonday + 7 * 24h + 30min, 900), todaySnapshot("new", kMonday + 1h, 500)});
    EXPECT_TRUE(model->weekInReview());
}

TEST_F(TodayReadoutsModel, AFailedDismissalWriteIsReportedAndTheReviewStaysHidden) {
    createProfile();
    harness.clock->set(kMonday + 8h);
    model->snapshots.set({todaySnapshot("new", kMonday + 1h, 500), todaySnapshot("old", kMonday - 1h, 100)});
    ASSERT_TRUE(model->weekInReview());
    // Switched on after the profile was created and the review was seen, so the dismissal is the
    // write that fails.
    store->refuseSettings = true;
    harness.run(model->dismissWeekInReview());
    EXPECT_EQ(model->companionIssue(), "The setting could not be stored.");
    // The dismissal holds in memory although it was not stored, so the player is not shown the
    // review again in this session.
    EXPECT_EQ(model->weekInReview(), std::nullopt);
}

TEST_F(TodayReadoutsModel, OwnedItemsFallBackToTheNewestStoredBank) {
    const auto profileID = createProfile();
    GameItem whip;
    whip.id = 4151;
    whip.slug = "abyssal-whip";
    GameItem coins;
    coins.id = 995;
    coins.slug = "coins";
    model->items.set({whip, coins});
    // Without any bank the answer is "unknown" (nullopt), which callers must tell apart from a
    // known but empty set.
    EXPECT_EQ(model->capturedOwnedItemSlugs(), std::nullopt);

    BankSnapshot snapshot{.id = "b1",
                          .profileID = profileID,
                          .eventID = "event-1",
                          .capturedAt = harness.clock->now() - 24h,
                          .source = "runelite_connect",
                          .itemCount = 1,
                          .pricedItemCount = 0,
                          .unpricedItemCount = 1,
                          .totalGP = 0};
    // Written straight to the store, so the model learns of it through the reload below. It lists
    // item 4151 and not 995, which is why coins is absent from the owned slugs.
    store->insertBankSnapshot(
        snapshot, {BankPricedLine{.itemID = 4151, .quantity = 1, .unitPriceGP = std::nullopt, .lineGP = std::nullopt}});
    harness.run(model->reloadCompanionData(profileID));
    EXPECT_EQ(model->storedBankItemIDs(), (std::vector<std::int64_t>{4151}));
    EXPECT_EQ(model->capturedOwnedItemSlugs(), (std::set<std::string>{"abyssal-whip"}));
}

TEST_F(TodayReadoutsModel, ReentryBriefAfterTwoWeeksAway) {
    const auto now = harness.clock->now();
    // With neither snapshots nor events there is nothing to measure an absence from, so there is
    // no brief.
    EXPECT_EQ(model->reentryBrief(), std::nullopt);
    model->snapshots.set({todaySnapshot("old", now - 20 * 24h, 1)});
    RawPlayerEvent recent;
    recent.receivedAt = now - 1h;
    model->recentEvents.set({recent});
    // A recent event ends the absence even when the snapshot is old.
    EXPECT_EQ(model->reentryBrief(), std::nullopt);
    // Now both signs of play are over two weeks old, 20 and 15 days. The absence counts from the
    // later one, so awaySince is 15 days back.
    recent.receivedAt = now - 15 * 24h;
    model->recentEvents.set({recent});
    model->growTimers.set(
        {todayTimer("ready", now - 1min), todayTimer("running", now + 1h), todayTimer("gone", now - 1h, true)});
    const auto brief = model->reentryBrief();
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->awaySince, now - 15 * 24h);
    EXPECT_EQ(brief->readyTimerCount, 1);
    // Active means not dismissed: the finished timer counts here as well as among the ready ones,
    // while the dismissed one counts in neither.
    EXPECT_EQ(brief->activeTimerCount, 2);
    EXPECT_EQ(brief->suggestedFirstAction, "Collect 1 timer that finished while you were away.");
}

TEST_F(TodayReadoutsModel, TonightAndCoachReadTheModel) {
    PlayerRoutine daily;
    daily.id = "daily";
    daily.title = "Dailies";
    PlayerRoutine done = daily;
    done.id = "done";
    done.isCompleteForRun = true;
    // The completed routine must not be suggested, so the plan holds the open routine followed by
    // the quest from the audit.
    model->routines.set({daily, done});
    StoredAuditReport audit;
    audit.report.quickWins.eligibleQuests = {{"Quest", "Unlocks things"}};
    model->audit().latestAuditReport.set(audit);
    const auto plan = model->tonightSuggestions(30);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].id, "routine:daily");
    EXPECT_EQ(plan[1].id, "audit:Quest");
    // With no minutes to spend nothing fits, not even the open routine.
    EXPECT_TRUE(model->tonightSuggestions(0).empty());

    // A fresh profile without gear is told to capture it.
    ASSERT_TRUE(model->todaySuggestion());
    EXPECT_EQ(model->todaySuggestion()->id, "capture-worn-gear");
}

TEST(TodayReadoutsHeadless, PrintsTheWeekInReviewOfAFixtureFolder) {
    DevAppModelHarness harness;
    // The fixture: one active profile, a snapshot before the week and one on
    // Monday morning, loot and a death on Monday.
    const Instant monday = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};
    {
        // The inner block closes this store before the headless run opens the same folder.
        auto store = harness.openExternalStore();
        store->createProfile(testing::makeProfile("p1", "Zezima", AccountType::main, true, monday - 30 * 24h));
        auto before = testing::fetchResult();
        store->saveHiscoresSnapshot("p1", before, monday - 2h);
        auto after = testing::fetchResult();
        // Both snapshots start from the same fetch result, so this addition is the whole gain in
        // the printed week.
        after.payload.skills.at(0).xp += 12345;
        store->saveHiscoresSnapshot("p1", after, monday + 7h);
        // Worth 2500 coins at 1 gp each, the printed lootValueGP of 2500.
        store->ingestEvent(PlayerEventSource::dink,
                           R"({"type":"LOOT","playerName":"Zezima","eventId":"loot-1","extra":{"source":"Goblin",)"
                           R"("items":[{"id":995,"name":"Coins","quantity":2500,"priceEach":1}]}})",
                           monday + 6h);
        store->ingestEvent(PlayerEventSource::dink,
                           R"({"type":"DEATH","playerName":"Zezima","eventId":"death-1","extra":{"valueLost":1000}})",
                           monday + 6h + 30min);
    }
    // After the last fixture entry at 07:00 and still on Monday, the day the review is shown. The
    // print repeats this time as "now".
    harness.clock->set(monday + 8h);
    std::ostringstream out;
    EXPECT_EQ(HeadlessToday::run(harness.main, harness.collaborators(), out), 0);
    const auto printed = Json::parse(out.str());
    const auto& week = printed.at("weekInReview");
    ASSERT_TRUE(week.is_object()) << out.str();
    EXPECT_EQ(week.at("weekStart"), "2026-01-05T00:00:00.000Z");
    EXPECT_EQ(week.at("xpBySkill").at(0).at("xpGained"), 12345);
    EXPECT_EQ(week.at("lootValueGP"), 2500);
    EXPECT_EQ(week.at("deathCount"), 1);
    EXPECT_EQ(printed.at("activeProfileRSN"), "Zezima");
    EXPECT_EQ(printed.at("now"), "2026-01-05T08:00:00.000Z");
    EXPECT_EQ(printed.at("todaySuggestion").at("id"), "capture-worn-gear");
    // The print never reached the network.
    EXPECT_EQ(harness.transport->requestCount(), 0u);

    EXPECT_EQ(HeadlessToday::parseNow("2026-01-05T08:00:00Z"), monday + 8h);
    EXPECT_EQ(HeadlessToday::parseNow("monday"), std::nullopt);
    // A time with an offset is refused rather than converted; the accepted form above ends in Z.
    EXPECT_EQ(HeadlessToday::parseNow("2026-01-05T08:00:00+01:00"), std::nullopt);
}

}  // namespace
}  // namespace orvane
