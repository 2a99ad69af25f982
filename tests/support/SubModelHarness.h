#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/ManualExecutor.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/DevAppModelHarness.h"
#include "support/TempDirectory.h"

namespace orvane::testing {

// A player store in a temp folder whose named calls fail on demand, as a
// full disk or a locked file would make them.
class FaultyPlayerStore final : public SQLitePlayerDatabase {
public:
    static constexpr const char* failureText = "disk I/O error";

    FaultyPlayerStore(const std::filesystem::path& folder, Instant now)
        : SQLitePlayerDatabase(folder / "player.db", folder / "Backups", now) {}

    std::set<std::string> failing;

    std::optional<std::string> settingValue(const std::string& key) override {
        failIf("settingValue");
        return SQLitePlayerDatabase::settingValue(key);
    }
    void setSettingValue(const std::string& value, const std::string& key) override {
        failIf("setSettingValue");
        SQLitePlayerDatabase::setSettingValue(value, key);
    }
    std::vector<PlayerProfile> fetchProfiles() override {
        failIf("fetchProfiles");
        return SQLitePlayerDatabase::fetchProfiles();
    }
    void setActiveProfile(const std::string& id, Instant updatedAt) override {
        failIf("setActiveProfile");
        SQLitePlayerDatabase::setActiveProfile(id, updatedAt);
    }

    StoredAuditReport saveAuditReport(const StoredAuditReport& report) override {
        failIf("saveAuditReport");
        return SQLitePlayerDatabase::saveAuditReport(report);
    }

private:
    void failIf(const std::string& call) const {
        if (failing.contains(call)) {
            throw std::runtime_error(failureText);
        }
    }
};

// One sub-model's surroundings: a context over two queues the test runs by
// hand (so every hop between them is deterministic) and a faulty store.
class SubModelHarness {
public:
    SubModelHarness() { context.playerDatabase = store; }

    // Runs the task to its end, alternating the two queues; fails the test
    // when it waits on something neither queue will run.
    void run(Task<void> task) {
        bool finished = false;
        startDetached([](Task<void> inner, bool& flag) -> Task<void> {
            co_await std::move(inner);
            flag = true;
        }(std::move(task), finished));
        while (!finished) {
            const bool ranMain = main.runOne();
            const bool ranWorker = worker.runOne();
            if (!ranMain && !ranWorker) {
                ADD_FAILURE() << "the task waits on nothing either queue will run";
                return;
            }
        }
    }

    TempDirectory folder;
    ManualExecutor main;
    ManualExecutor worker;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DevAppModelHarness::startTime());
    std::shared_ptr<FaultyPlayerStore> store = std::make_shared<FaultyPlayerStore>(folder.path(), clock->now());
    ModelContext context{main, worker, clock};
};

}  // namespace orvane::testing
