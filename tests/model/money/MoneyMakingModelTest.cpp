/*
 * Checks how stored loot sessions become a per-method summary of what the player earned. A
 * counting store replaces the plain SQLite one and is seeded with one-hour sessions, so the gp of
 * a session equals its hourly rate. A refresh first asks for the methods in one read and, when
 * that throws, reads them one by one, which is why two counters are kept. The last test goes
 * through the application model instead and shows that a profile switch reads the rates only after
 * the screen has asked once.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "model/DevAppModel.h"
#include "model/money/MoneyMakingModel.h"
#include "model/shell/DevAppMoneyMakingToolModel.h"
#include "support/DevAppModelHarness.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;
using testing::SubModelHarness;

// A store whose session-rate reads fail for chosen methods, counting reads;
// the read of all methods at once fails when any of them does.
class RatesStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Slugs whose reads throw. A query that carries no slug gets through whatever is listed here.
    std::set<std::string> failingSlugs;
    int reads = 0;
    int readsAtOnce = 0;

    std::vector<std::vector<MethodSessionStat>> lootSessionStatsForMethods(
        const std::string& profileID, const std::vector<MethodLootQuery>& methods) override {
        ++readsAtOnce;
        for (const auto& method : methods) {
            if (method.methodSlug && failingSlugs.contains(*method.methodSlug)) {
                throw std::runtime_error("disk I/O error");
            }
        }
        return SQLitePlayerDatabase::lootSessionStatsForMethods(profileID, methods);
    }

    std::vector<MethodSessionStat> lootSessionStats(const std::string& profileID,
                                                    const std::vector<std::string>& npcNames,
                                                    const std::optional<std::string>& methodSlug) override {
        // Counted before the check, so a read that throws counts as well: three methods with one
        // of them failing make 3.
        ++reads;
        if (methodSlug && failingSlugs.contains(*methodSlug)) {
            throw std::runtime_error("disk I/O error");
        }
        return SQLitePlayerDatabase::lootSessionStats(profileID, npcNames, methodSlug);
    }

    // The helpers below paste their arguments straight into the statement, so ids and names must
    // not contain a single quote.
    void sql(const std::string& text) {
        queue().write([&](sqlite::Connection& db) { db.execute(text); });
    }
    void profileRow(const std::string& id) {
        sql("INSERT INTO profile (id, name, created_at, updated_at) VALUES ('" + id +
            "', 'P', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
    }
    // A one-hour session at `hour` o'clock with one drop of `gp` from `npc`.
    void hourWithLoot(const std::string& profileID, const std::string& sessionID, int hour, const std::string& npc,
                      std::int64_t gp) {
        // Builds a quoted timestamp with a padded hour, so 9 gives '2025-01-01T09:00:00.000Z'. The
        // session's end uses hour + 1, so 22 is the latest start that stays within the day.
        const auto at = [&](int h) {
            return "'2025-01-01T" + std::string(h < 10 ? "0" : "") + std::to_string(h) + ":00:00.000Z'";
        };
        // A second drop in the same session finds the row present and is ignored here, which lets
        // one session hold loot of several NPCs.
        sql("INSERT OR IGNORE INTO session (id, profile_id, started_at, ended_at, kind) VALUES ('" + sessionID +
            "', '" + profileID + "', " + at(hour) + ", " + at(hour + 1) + ", 'normal')");
        // The ids join session and NPC, such as s1Vorkath and es1Vorkath, so two drops of one NPC
        // in one session would share an id.
        sql("INSERT INTO loot (id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at) VALUES ('" +
            sessionID + npc + "', 'e" + sessionID + npc + "', '" + profileID + "', '" + sessionID + "', '" + npc +
            "', '[]', " + std::to_string(gp) + ", " + at(hour) + ")");
    }
};

// Sets one NPC as the loot source and leaves the remaining fields at their defaults. The ironman
// check in the last test relies on that.
GameMoneyMethod killing(std::string slug, std::string name, std::string npc) {
    GameMoneyMethod method;
    method.slug = std::move(slug);
    method.name = std::move(name);
    method.sources.npcNames = {std::move(npc)};
    return method;
}

struct MoneyModelFixture {
    // Comes first because the store's paths and the model's context are taken from it, and members
    // are built in the order they are declared.
    SubModelHarness harness;
    std::shared_ptr<RatesStore> store = std::make_shared<RatesStore>(
        harness.folder.path() / "rates.db", harness.folder.path() / "RatesBackups", harness.clock->now());
    MoneyMakingModel model{harness.context};
    // "broken" names the same NPC as "vorkath", so once its reads succeed it must get the same
    // rates.
    const std::vector<GameMoneyMethod> methods{killing("vorkath", "Vorkath", "Vorkath"),
                                               killing("zulrah", "Zulrah", "Zulrah"),
                                               killing("broken", "Broken", "Vorkath")};

    // Session s1 holds 1000 from Vorkath and 500 from Zulrah, s2 holds 2000 from Vorkath. The
    // label then tags s1 as zulrah, so s1 can count for one method by its tag and for another by
    // its loot.
    MoneyModelFixture() {
        store->profileRow("p1");
        store->hourWithLoot("p1", "s1", 10, "Vorkath", 1000);
        store->hourWithLoot("p1", "s1", 10, "Zulrah", 500);
        store->hourWithLoot("p1", "s2", 12, "Vorkath", 2000);
        store->setSessionLabel({"s1", std::string("zulrah"), std::nullopt});
    }
    void refresh(std::optional<std::string> profileID) {
        harness.run(model.refreshPersonalSummaries(methods, store, std::move(profileID)));
    }
};

TEST(MoneyMakingModelTest, TaggedSessionsWinAndAFailedReadCostsOnlyItsMethod) {
    MoneyModelFixture f;
    f.store->failingSlugs = {"broken"};
    int announced = 0;
    auto connection = f.model.moneyMethodPersonalSummaries.observe([&](const auto&) { ++announced; });

    f.refresh(std::string("p1"));
    const auto& summaries = f.model.moneyMethodPersonalSummaries();
    // The joint read fails because "broken" is among its methods. The fallback then reads the
    // three methods separately, and the failing one is counted too.
    EXPECT_EQ(f.store->reads, 3);
    ASSERT_EQ(summaries.size(), 2U);
    EXPECT_FALSE(summaries.contains("broken"));
    const auto& zulrah = summaries.at("zulrah");
    EXPECT_EQ(zulrah.sessionRates, std::vector<std::int64_t>{1500});  // all of the tagged session's loot
    EXPECT_EQ(zulrah.becauseLine, "from sessions you tagged as Zulrah");
    const auto& vorkath = summaries.at("vorkath");
    // The tag on s1 does not take it away from Vorkath: its Vorkath drop of 1000 counts, without
    // the 500 from Zulrah.
    EXPECT_EQ(vorkath.sessionRates, (std::vector<std::int64_t>{1000, 2000}));
    EXPECT_EQ(vorkath.becauseLine, "from loot in sessions matched to Vorkath");
    EXPECT_EQ(announced, 1);

    f.refresh(std::string("p1"));  // the same result is no change
    EXPECT_EQ(announced, 1);

    // Without a profile the summaries are emptied without reading the store, so the count stays at
    // 3 + 3 = 6. Going from two entries to none is a change and is announced.
    f.refresh(std::nullopt);
    EXPECT_TRUE(f.model.moneyMethodPersonalSummaries().empty());
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(f.store->reads, 6);

    // Without a failing method, one read serves all methods alike.
    f.store->failingSlugs.clear();
    // The earlier refreshes tried the joint read as well, so the check is made against the count
    // at this point.
    const int readsAtOnce = f.store->readsAtOnce;
    f.refresh(std::string("p1"));
    EXPECT_EQ(f.store->reads, 6);
    EXPECT_EQ(f.store->readsAtOnce, readsAtOnce + 1);
    EXPECT_EQ(f.model.moneyMethodPersonalSummaries().at("broken").sessionRates,
              (std::vector<std::int64_t>{1000, 2000}));
    EXPECT_EQ(f.model.moneyMethodPersonalSummaries().at("zulrah").sessionRates, std::vector<std::int64_t>{1500});
}

TEST(MoneyMakingModelTest, OneMethodReadGivesItsSessionsOrNothing) {
    MoneyModelFixture f;
    // Starts with one dummy entry, so an empty result shows that the call really replaced the
    // list.
    std::vector<MethodSessionStat> stats{MethodSessionStat{}};
    const auto read = [&](std::shared_ptr<PlayerDatabase> database, std::optional<std::string> profileID) {
        // The coroutine gets what it needs as parameters, because captures would live in the
        // lambda object and not in the coroutine's own frame.
        f.harness.run([](MoneyMakingModel& model, GameMoneyMethod method, std::shared_ptr<PlayerDatabase> db,
                         std::optional<std::string> id, std::vector<MethodSessionStat>& out) -> Task<void> {
            out = co_await model.moneyMethodSessionStats(std::move(method), std::move(db), std::move(id));
        }(f.model, f.methods[0], std::move(database), std::move(profileID), stats));
        return stats;
    };
    ASSERT_EQ(read(f.store, std::string("p1")).size(), 2U);
    EXPECT_EQ(stats[0].sessionID, "s1");
    // s1 is tagged as zulrah, so for Vorkath it can match only through its loot.
    EXPECT_EQ(stats[0].matchedVia, MethodSessionStat::MatchSource::npcLoot);
    EXPECT_TRUE(read(f.store, std::nullopt).empty());
    EXPECT_TRUE(read(nullptr, std::string("p1")).empty());
    // A missing profile or store is answered before any read, so just the first call is counted.
    EXPECT_EQ(f.store->reads, 1);
    f.store->failingSlugs = {"vorkath"};
    // A failing read gives an empty list to the caller and no exception.
    EXPECT_TRUE(read(f.store, std::string("p1")).empty());
}

// The rates walk every session's loot and only the money-making screen shows
// them: nothing reads them until it asks, and from then on each reload keeps
// them current for the active profile.
TEST(MoneyMakingModelTest, TheApplicationModelRefreshesForTheActiveProfileOnceTheScreenAsked) {
    DevAppModelHarness harness;
    std::shared_ptr<RatesStore> store;
    // Keeps a handle on the store the model opens, so the test can seed loot and look at the
    // counters.
    harness.playerStoreOpener = [&](Instant now) -> std::shared_ptr<PlayerDatabase> {
        store = std::make_shared<RatesStore>(harness.dataFolder() / "player.db", harness.dataFolder() / "Backups", now);
        return store;
    };
    auto model = harness.makeModel();
    model->moneyMethods.set({killing("vorkath", "Vorkath", "Vorkath")});
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    const auto first = *model->activeProfileID();
    store->hourWithLoot(first, "main-trip", 10, "Vorkath", 3000);
    harness.run(model->createProfile("Alt", std::string("Alt"), AccountType::ironman));
    const auto second = *model->activeProfileID();
    ASSERT_NE(first, second);
    store->hourWithLoot(second, "alt-trip", 10, "Vorkath", 700);

    harness.run(model->switchProfile(first));
    // Both counters are added up, so neither the joint read nor the fallback can have run during
    // two profile creations and a switch.
    EXPECT_EQ(store->readsAtOnce + store->reads, 0);
    EXPECT_TRUE(model->moneyMakingModel().moneyMethodPersonalSummaries().empty());

    DevAppMoneyMakingToolModel screen(*model);
    harness.run(screen.refreshPersonalSummaries());
    ASSERT_EQ(model->moneyMakingModel().moneyMethodPersonalSummaries().count("vorkath"), 1U);
    EXPECT_EQ(model->moneyMakingModel().moneyMethodPersonalSummaries().at("vorkath").medianGPPerHour, 3000);
    // The switch alone brings the new figure now: one hour with 700 gp gives a median of 700.
    harness.run(model->switchProfile(second));
    EXPECT_EQ(model->moneyMakingModel().moneyMethodPersonalSummaries().at("vorkath").medianGPPerHour, 700);

    const auto ranked = model->rankedMoneyMethods({});
    ASSERT_EQ(ranked.size(), 0U);  // the ironman alt never sees a method that needs trading
    // The same method again, now open to ironmen, so the ranking keeps it and attaches the active
    // profile's summary.
    model->moneyMethods.set({[] {
        auto method = killing("vorkath", "Vorkath", "Vorkath");
        method.ironmanOk = true;
        return method;
    }()});
    ASSERT_EQ(model->rankedMoneyMethods({}).size(), 1U);
    EXPECT_EQ(model->rankedMoneyMethods({})[0].personalSummary->medianGPPerHour, 700);
}

}  // namespace
}  // namespace orvane
