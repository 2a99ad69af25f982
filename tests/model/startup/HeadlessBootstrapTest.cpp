/*
 * Bootstraps a model with and without a content pack and checks the report printed from it. Both
 * cases use a fresh harness, so the player store starts empty. Where a case wants the pack, it is
 * bundled before the model is made and bootstrapped, and the report is then captured as a string.
 */
#include "model/DevAppModel.h"
#include "model/startup/HeadlessBootstrap.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// A missing line comes back as a text naming the prefix, so the failed comparison shows which line
// was absent.
std::string lineStarting(const std::string& report, const std::string& prefix) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) {
            return line;
        }
    }
    return "(no line " + prefix + ")";
}

TEST(HeadlessBootstrapTest, ReportSaysWhatStartUpFound) {
    struct Case {
        const char* name;
        bool withPack;
        const char* launchIssueStart;
        const char* xpTable;
    };
    const std::vector<Case> cases = {
        {"no content pack", false, "launchIssue: Bundled game database was not found at ", "xpTable: 0"},
        {"a pack with two levels", true, "launchIssue: none", "xpTable: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DevAppModelHarness harness;
        // The two rows, levels 1 and 2, are what the report counts as "xpTable: 2".
        testing::ContentPackFixture pack("INSERT INTO xp_table (level, xp) VALUES (1, 0), (2, 83);");
        if (c.withPack) {
            harness.bundleGameDatabase(pack.file());
        }
        auto model = harness.makeModel();
        harness.run(model->bootstrap());
        std::ostringstream out;
        HeadlessBootstrap::printReport(*model, out);
        const std::string report = out.str();
        // Compared by its start because the not-found message goes on after "at ".
        EXPECT_TRUE(report.starts_with(c.launchIssueStart)) << report;
        EXPECT_EQ(lineStarting(report, "xpTable: "), c.xpTable);
        // The empty store has no profile yet: the last line asks for one.
        EXPECT_TRUE(report.ends_with("needsProfileSetup: true\n")) << report;
    }
}

}  // namespace
}  // namespace orvane
