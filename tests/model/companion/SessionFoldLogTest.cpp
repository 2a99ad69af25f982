#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "model/companion/SessionFoldLog.h"

namespace orvane {
namespace {

Instant secondsIn(int seconds) { return Instant{} + std::chrono::seconds(seconds); }

// Folds noted at revisions 3, 4, 5 and 7 (6 was a read published whole).
TEST(SessionFoldLogTest, AnswersOnlyForARunOfNotedFolds) {
    SessionFoldLog log;
    log.noteFold(3, secondsIn(300));
    log.noteFold(4, secondsIn(100));
    log.noteFold(5, secondsIn(500));
    log.noteFold(7, secondsIn(700));
    struct Case {
        std::uint64_t seen;
        std::uint64_t current;
        std::optional<Instant> expected;
    };
    const std::vector<Case> cases{
        {5, 5, Instant::max()},  // nothing since
        {4, 5, secondsIn(500)},         // one fold
        {2, 5, secondsIn(100)},         // the earliest of three
        {3, 5, secondsIn(100)},         // two
        {6, 7, secondsIn(700)},         // the fold after the read
        {5, 7, std::nullopt},    // revision 6 was no fold
        {1, 5, std::nullopt},    // revision 2 is not known
        {7, 8, std::nullopt},    // the change to 8 is not known
        {8, 7, std::nullopt},    // seen after the list's own revision
    };
    for (const auto& c : cases) {
        EXPECT_EQ(log.unchangedBefore(c.seen, c.current), c.expected) << c.seen << " to " << c.current;
    }
}

TEST(SessionFoldLogTest, ForgetsTheOldestFolds) {
    SessionFoldLog log;
    for (std::uint64_t revision = 1; revision <= 1000; ++revision) {
        log.noteFold(revision, secondsIn(static_cast<int>(revision)));
    }
    EXPECT_EQ(log.unchangedBefore(990, 1000), secondsIn(991));
    EXPECT_EQ(log.unchangedBefore(1, 1000), std::nullopt);
}

}  // namespace
}  // namespace orvane
