#include <gtest/gtest.h>

#include <stdexcept>

#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// A store whose label writes fail, as a full disk would make them.
class LabelWriteFailingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    bool failLabelWrites = false;
    void setSessionLabel(const SessionLabel& label) override {
        if (failLabelWrites) {
            throw std::runtime_error("disk I/O error");
        }
        SQLitePlayerDatabase::setSessionLabel(label);
    }
};

struct SessionsModelFixture {
    DevAppModelHarness harness;
    std::shared_ptr<LabelWriteFailingStore> store;
    std::unique_ptr<DevAppModel> model;
    std::string sessionID;

    SessionsModelFixture() {
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            store = std::make_shared<LabelWriteFailingStore>(harness.dataFolder() / "player.db",
                                                             harness.dataFolder() / "Backups", now);
            return store;
        };
        model = harness.makeModel();
        harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
        for (int i = 0; i < 2; ++i) {
            store->ingestEvent(PlayerEventSource::dink,
                               R"({"type":"LOGIN","playerName":"Zezima","extra":{},"n":)" + std::to_string(i) + "}",
                               DevAppModelHarness::startTime() + std::chrono::minutes(i));
        }
        const auto sessions = store->fetchSessions(*model->activeProfileID());
        if (!sessions.empty()) {
            sessionID = sessions.front().session.id;
        }
    }
};

TEST(DevAppModelSessionsTest, MethodTagIsSetReadBackAndClearedKeepingANote) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    auto& model = *f.model;

    int announced = 0;
    auto connection = model.objectWillChange.connect([&] { ++announced; });

    std::optional<std::string> read = std::string("unset");
    auto readBack = [&] {
        f.harness.run([](DevAppModel& m, std::string id, std::optional<std::string>& out) -> Task<void> {
            out = co_await m.sessionMethodLabel(id);
        }(model, f.sessionID, read));
        return read;
    };

    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::string("vorkath")));
    EXPECT_EQ(readBack(), std::optional<std::string>("vorkath"));
    EXPECT_EQ(announced, 1);
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::nullopt));
    EXPECT_EQ(readBack(), std::nullopt);
    EXPECT_FALSE(f.store->fetchSessionLabel(f.sessionID));

    // A label with only a note keeps it through setting and clearing the tag.
    f.store->setSessionLabel({f.sessionID, std::nullopt, std::string("duo with Bob")});
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::string("zulrah")));
    EXPECT_EQ(f.store->fetchSessionLabel(f.sessionID),
              (SessionLabel{f.sessionID, std::string("zulrah"), std::string("duo with Bob")}));
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::nullopt));
    EXPECT_EQ(f.store->fetchSessionLabel(f.sessionID),
              (SessionLabel{f.sessionID, std::nullopt, std::string("duo with Bob")}));
    EXPECT_FALSE(model.companionIssue().has_value());
}

TEST(DevAppModelSessionsTest, AFailedTagWriteIsReportedAndRefreshesNothing) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    int announced = 0;
    auto connection = f.model->objectWillChange.connect([&] { ++announced; });
    f.store->failLabelWrites = true;
    f.harness.run(f.model->setSessionMethodLabel(f.sessionID, std::string("vorkath")));
    EXPECT_EQ(f.model->companionIssue(), std::optional<std::string>("disk I/O error"));
    EXPECT_EQ(announced, 0);
}

TEST(DevAppModelSessionsTest, RetaggingReloadsTheSessionsAndTheRSNFollowsTheActiveProfile) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    f.model->companionIssue.set(std::string("old"));
    f.harness.run(f.model->setSessionKind(f.sessionID, SessionKind::learning));
    ASSERT_EQ(f.model->sessions().size(), 1u);
    EXPECT_EQ(f.model->sessions()[0].session.kind, SessionKind::learning);
    EXPECT_FALSE(f.model->companionIssue().has_value());
    EXPECT_EQ(f.model->activeProfileRSN(), std::optional<std::string>("Zezima"));
}

TEST(DevAppModelSessionsTest, WithoutAStoreNothingHappens) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    harness.run(model->setSessionMethodLabel("s", std::string("x")));
    harness.run(model->setSessionKind("s", SessionKind::speed));
    EXPECT_FALSE(model->companionIssue().has_value());
    EXPECT_FALSE(model->activeProfileRSN());
}

}  // namespace
}  // namespace orvane
