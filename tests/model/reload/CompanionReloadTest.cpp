/*
 * Checks CompanionReload, an ordered list of named asynchronous steps that run one after another
 * for a profile id until one of them says to stop. stoppingUnless turns a Task<bool> into a step
 * whose answer decides, while proceeding wraps a Task<void> that lets the run go on. The helpers
 * answer and work log a name as they run, and the tests compare that log with the expected order.
 */
#include "model/reload/CompanionReload.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Outcome = CompanionReload::Outcome;

// Runs the reload to its end; every step here finishes without suspending.
void runToEnd(const CompanionReload& reload, std::string profileID) {
    bool finished = false;
    startDetached([](const CompanionReload& steps, std::string id, bool& done) -> Task<void> {
        auto run = steps.run(std::move(id));
        co_await run;
        done = true;
    }(reload, std::move(profileID), finished));
    // The flag is set only after the awaited run has ended, so a run that was left suspended shows
    // up here.
    ASSERT_TRUE(finished);
}

Task<bool> answer(std::vector<std::string>& ran, std::string name, bool goOn) {
    ran.push_back(std::move(name));
    co_return goOn;
}

Task<void> work(std::vector<std::string>& ran, std::string name) {
    ran.push_back(std::move(name));
    co_return;
}

TEST(CompanionReload, StepsRunInOrderUntilTheFirstThatStops) {
    struct Case {
        const char* name;
        std::vector<bool> goOn;  // per step; each answers through stoppingUnless
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {"every step goes on", {true, true, true}, {"a", "b", "c"}},
        {"the first stops", {false, true, true}, {"a"}},
        {"a middle one stops", {true, false, true}, {"a", "b"}},
        {"the last stops", {true, true, false}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        CompanionReload reload;
        const char* names[] = {"a", "b", "c"};
        for (std::size_t i = 0; i < c.goOn.size(); ++i) {
            // The name and the answer are copied into the closure because the step runs after this
            // loop pass has ended; `ran` is shared by reference and is declared before the reload.
            // With {true, false, true}, "b" is still logged before its answer stops the run, and
            // "c" is not started.
            reload.add(names[i], [&ran, name = std::string(names[i]), goOn = c.goOn[i]](std::string) {
                return CompanionReload::stoppingUnless(answer(ran, name, goOn));
            });
        }
        runToEnd(reload, "p1");
        EXPECT_EQ(ran, c.ran);
    }
}

TEST(CompanionReload, EveryStepGetsTheProfileAndProceedingStepsNeverStop) {
    std::vector<std::string> ran;
    CompanionReload reload;
    reload.add("work", [&ran](std::string id) { return CompanionReload::proceeding(work(ran, "work " + id)); });
    reload.add("done", [](std::string) { return CompanionReload::proceed(); });
    reload.add("last", [&ran](std::string id) { return CompanionReload::proceeding(work(ran, "last " + id)); });
    runToEnd(reload, "p7");
    // "done" logs nothing, yet "last" runs after it, so a bare proceed() counts as going on.
    EXPECT_EQ(ran, (std::vector<std::string>{"work p7", "last p7"}));
    EXPECT_EQ(reload.stepNames(), (std::vector<std::string_view>{"work", "done", "last"}));
}

}  // namespace
}  // namespace orvane
