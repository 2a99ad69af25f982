/*
 * Checks what the shared model context does with store failures and with the issue texts the
 * screens show. Work sent through tryOnWorker turns an exception into an empty result and a
 * companion issue, whereas readSettings turns it into absent values and stays quiet. The store in
 * the harness fails the calls named in its failing set. The last tests cover which text explains a
 * missing store and how issues reach the log.
 */
#include "model/context/ModelContext.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/AppLog.h"
#include "support/SubModelHarness.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using testing::FaultyPlayerStore;
using testing::SubModelHarness;

TEST(ModelContextTest, TryOnWorkerPublishesAFailureAndReturnsNothing) {
    SubModelHarness harness;
    harness.store->failing = {"settingValue"};
    // Three layers keep three outcomes apart: the outer one is filled once the coroutine has
    // finished, the middle one is empty if the store call failed, and the inner one is empty if
    // the setting is absent.
    std::optional<std::optional<std::optional<std::string>>> result;
    harness.run([](ModelContext& context, auto store, auto& out) -> Task<void> {
        auto read = context.tryOnWorker([store] { return store->settingValue("any"); });
        out = co_await read;
    }(harness.context, harness.store, result));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(harness.context.companionIssue(), FaultyPlayerStore::failureText);
}

TEST(ModelContextTest, TryOnWorkerHandsBackTheValueAndLeavesTheIssueAlone) {
    SubModelHarness harness;
    harness.store->setSettingValue("48700", "dink_listener_port");
    std::optional<std::optional<std::string>> value;
    harness.run([](ModelContext& context, auto store, auto& out) -> Task<void> {
        auto read = context.tryOnWorker([store] { return store->settingValue("dink_listener_port"); });
        if (auto found = co_await read) {
            out = *found;
        }
    }(harness.context, harness.store, value));
    EXPECT_EQ(value, std::optional<std::string>("48700"));
    EXPECT_EQ(harness.context.companionIssue(), std::nullopt);
}

TEST(ModelContextTest, AnUnreadableSettingCountsAsAbsent) {
    SubModelHarness harness;
    // One name has a stored value and the other has none, yet both must come back as absent
    // entries rather than be left out of the map.
    harness.store->setSettingValue("true", "a");
    harness.store->failing = {"settingValue"};
    ModelContext::SettingValues values;
    harness.run([](ModelContext& context, auto store, auto& out) -> Task<void> {
        auto read = context.readSettings(store, {"a", "b"});
        out = co_await read;
    }(harness.context, harness.store, values));
    EXPECT_EQ(values, (ModelContext::SettingValues{{"a", std::nullopt}, {"b", std::nullopt}}));
    // Reading settings is not a companion operation: nothing is shown.
    EXPECT_EQ(harness.context.companionIssue(), std::nullopt);
}

TEST(ModelContextTest, UnavailableStoreTextPrefersTheLaunchIssue) {
    SubModelHarness harness;
    EXPECT_EQ(harness.context.playerDatabaseUnavailableText(), "No player database is open.");
    harness.context.launchIssue.set("The application data directory is unavailable.");
    EXPECT_EQ(harness.context.playerDatabaseUnavailableText(), "The application data directory is unavailable.");
}

// The issues the screens show are lines in the log too: once per new text,
// not once per retry of the same failure.
TEST(ModelContextTest, EachNewIssueTextReachesTheLogFile) {
    SubModelHarness harness;
    testing::TempDirectory logs;
    ASSERT_TRUE(AppLog::startFile(logs.path()));
    // Keeps the errors raised on purpose out of the test output. The switch is a static one shared
    // by the process, so it is turned back on below.
    AppLog::mirrorToStandardError(false);
    harness.context.launchIssue.set("SQLite error 11: database disk image is malformed");
    for (int retry = 0; retry < 3; ++retry) {
        // Clearing the issue makes each retry a real change of value, so comparing with the value
        // just before would log the text three times; the last text has to be remembered across
        // the gap.
        harness.context.companionIssue.set(std::nullopt);
        harness.context.companionIssue.set("SQLite error 13: database or disk is full");
    }
    AppLog::stopFile();
    AppLog::mirrorToStandardError(true);

    std::ifstream file(logs.path() / AppLog::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Cuts away what precedes the first bracket, adding one to skip the space. If there is
        // none, npos plus one wraps to zero and the whole line is kept.
        lines.push_back(line.substr(line.find(" [") + 1));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[Startup] error: SQLite error 11: database disk image is malformed",
                                               "[Companion] warning: SQLite error 13: database or disk is full"}));
}

}  // namespace
}  // namespace orvane
