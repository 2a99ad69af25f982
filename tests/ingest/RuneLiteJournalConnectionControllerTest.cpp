/*
 * Drives a RuneLiteJournalConnectionController through polls made on command, so a test decides
 * what the journal holds at each one. A poll reads new bytes and hands complete lines to the batch
 * handler, which reports through done how many it kept; the position callback then tells how far
 * the journal is dealt with. Further batches hop through main_, a queue that moves when
 * runUntilIdle is called. The tests cover resuming, files that shrink or are replaced, and a
 * folder that cannot be made.
 */
#include "ingest/RuneLiteJournalConnectionController.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include "foundation/ManualExecutor.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Polls only when the test says so.
class ManualScheduler final : public PollingScheduler {
public:
    // Polls once before returning, so what the journal already holds is read within start, and
    // after that whenever tick is called.
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds interval, std::function<void()> poll) override {
        intervals.push_back(interval);
        poll_ = std::make_shared<std::function<void()>>(std::move(poll));
        (*poll_)();
        // Destroying the handle empties the scheduler's slot through the reference, after which
        // tick does nothing. The handle must not outlive the scheduler that owns the slot.
        struct Repetition final : Handle {
            explicit Repetition(std::shared_ptr<std::function<void()>>& slot) : slot(slot) {}
            ~Repetition() override { slot.reset(); }
            std::shared_ptr<std::function<void()>>& slot;
        };
        return std::make_unique<Repetition>(poll_);
    }
    void tick() {
        if (poll_) {
            (*poll_)();
        }
    }
    std::vector<std::chrono::milliseconds> intervals;

private:
    std::shared_ptr<std::function<void()>> poll_;
};

class RuneLiteJournalConnectionControllerTest : public ::testing::Test {
protected:
    // Keeps every line at once unless `keepAtMost` says otherwise for the next batch.
    void startWatching(std::optional<JournalReadPosition> resumeAt = std::nullopt) {
        controller_.start(
            [this](std::vector<std::string> lines, RuneLiteJournalConnectionController::BatchDone done) {
                ++batches_;
                // With four lines and keepAtMost_ at 1, the first is kept and done(1) leaves three
                // to be offered again. Without a value the whole batch is kept.
                const std::size_t kept = std::min(lines.size(), keepAtMost_.value_or(lines.size()));
                // Cleared here, so a limit holds for a single batch.
                keepAtMost_.reset();
                lines_.insert(lines_.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
                done(kept);
            },
            std::move(resumeAt), [this](const JournalReadPosition& position) { positions_.push_back(position); });
    }
    void append(const std::string& bytes) {
        // A test may append before the controller has made the folder.
        fs::create_directories(journal().parent_path());
        std::ofstream(journal(), std::ios::binary | std::ios::app) << bytes;
    }
    // Truncates in place: the name still leads to the same file, unlike after a rename.
    void replace(const std::string& bytes) { std::ofstream(journal(), std::ios::binary | std::ios::trunc) << bytes; }
    const fs::path& journal() const { return controller_.journalFile(); }

    testing::TempDirectory home_;
    std::shared_ptr<ManualScheduler> scheduler_ = std::make_shared<ManualScheduler>();
    ManualExecutor main_;
    // Declared after the folder, the scheduler and the executor it is built from, so it is
    // destroyed before them.
    RuneLiteJournalConnectionController controller_{home_.path(), scheduler_, &main_};
    std::vector<std::string> lines_;
    std::vector<JournalReadPosition> positions_;
    std::optional<std::size_t> keepAtMost_;
    int batches_ = 0;
};

TEST_F(RuneLiteJournalConnectionControllerTest, HandsOnCompleteLinesOnly) {
    EXPECT_EQ(journal(), home_.path() / ".runelite" / "orvane-rs" / "events.ndjson");
    append("{\"a\":1}\r\n{\"b\":2}\n{\"c\":");
    startWatching();
    EXPECT_EQ(scheduler_->intervals, std::vector{std::chrono::milliseconds(2000)});
    EXPECT_EQ(lines_, (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_TRUE(controller_.lastEventAt().has_value());
    // The first line ends at 9 and the second at 17; the 5 bytes of the unfinished third do not
    // count as kept.
    EXPECT_EQ(controller_.keptOffset(), 17u);

    // Completes the line begun in the earlier write, and the two halves must come out as one line.
    append("3}\n");
    scheduler_->tick();
    EXPECT_EQ(lines_.back(), "{\"c\":3}");
    EXPECT_EQ(lines_.size(), 3u);
    scheduler_->tick();
    EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(RuneLiteJournalConnectionControllerTest, SkipsBlankAndInvalidLines) {
    // C3 opens a two-byte character that 28 cannot continue, so that line is not UTF-8; the good
    // lines on either side still come through.
    append("one\n\n   \t\n\xc3\x28 bad\ntwo\n");
    startWatching();
    EXPECT_EQ(lines_, (std::vector<std::string>{"one", "two"}));
}

// The journal a first start found: 3,000 CHAT lines of 221 bytes, read in
// batches whose edges fall inside lines.
TEST_F(RuneLiteJournalConnectionControllerTest, ABacklogIsReadInBatchesInFileOrderWithNoLineLost) {
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) {
        auto line = fmt::format(R"({{"type":"CHAT","category":"core","id":"chat-{:04}","data":{{"message":"{}"}}}})",
                                i, std::string(150, 'x'));
        // Exactly 220 bytes, so a line takes 221 with its line feed and the whole text 663,000.
        line.resize(220, ' ');
        expected.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        text += line + "\n";
    }
    ASSERT_EQ(text.size(), 3000u * 221u);
    append(text);
    startWatching();
    // One batch per pass; the rest follow through the main thread, one hop each.
    EXPECT_EQ(batches_, 1);
    EXPECT_LT(lines_.size(), 400u);
    const auto hops = main_.runUntilIdle();
    // The division gives the full batches and the 1 adds the last, shorter one: a batch size of
    // 60,000, say, would give 11 + 1 = 12. The first batch was read within start, so there is one
    // hop fewer than there are batches.
    EXPECT_EQ(static_cast<std::size_t>(batches_), text.size() / RuneLiteJournalConnectionController::kBatchBytes + 1);
    EXPECT_EQ(hops, static_cast<std::size_t>(batches_ - 1));
    EXPECT_EQ(lines_, expected);
    ASSERT_FALSE(positions_.empty());
    EXPECT_EQ(positions_.back().offset, text.size());
}

TEST_F(RuneLiteJournalConnectionControllerTest, LinesNotKeptAreOfferedAgainInOrder) {
    append("one\ntwo\nthree\nfour\n");
    // The lines end at 4, 8, 14 and 19. Keeping one puts the position at 4, not at the end of what
    // was read.
    keepAtMost_ = 1;
    startWatching();
    EXPECT_EQ(lines_, std::vector<std::string>{"one"});
    EXPECT_TRUE(controller_.lastError().has_value());
    ASSERT_EQ(positions_.size(), 1u);
    EXPECT_EQ(positions_[0].offset, 4u);
    EXPECT_EQ(main_.runUntilIdle(), 0u);  // a failure waits for the next poll

    // A batch of which nothing is kept reports no position, so the count stays at 1 and the next
    // poll offers the same three lines again.
    keepAtMost_ = 0;
    scheduler_->tick();
    EXPECT_EQ(positions_.size(), 1u);
    scheduler_->tick();
    EXPECT_EQ(lines_, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_FALSE(controller_.lastError().has_value());
    EXPECT_EQ(positions_.back().offset, 19u);
}

TEST_F(RuneLiteJournalConnectionControllerTest, ResumesAtAKeptPositionOnlyInTheSameFile) {
    append("first\nsecond\n");
    startWatching();
    ASSERT_EQ(positions_.size(), 1u);
    // Offset 13, after both lines; the cases change the file around this position.
    const auto kept = positions_.back();

    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // An offset alone would not do: the rewritten file also has its second line end at 13, and the
    // other file begins with the same 13 bytes. The last case leaves a different file under the
    // journal's name, so a case placed after it would no longer start from the file that the kept
    // position belongs to.
    const std::vector<Case> cases = {
        {"grown", [&] { append("third\n"); }, {"third"}},
        {"unchanged", [] {}, {}},
        {"truncated", [&] { replace("new\n"); }, {"new"}},
        {"rewritten longer in place", [&] { replace("FIRST\nSECOND\nthird\n"); }, {"FIRST", "SECOND", "third"}},
        {"replaced by another file",
         [&] {
             // Written while the journal still exists, so it is certain to be a different file
             // when it is moved over the name.
             const auto other = journal().parent_path() / "other";
             std::ofstream(other, std::ios::binary) << "first\nsecond\nthird\n";
             fs::rename(other, journal());
         },
         {"first", "second", "third"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replace("first\nsecond\n");
        c.change();
        // The first poll happens within start, so the lines are in when start returns and no tick
        // is needed.
        RuneLiteJournalConnectionController later(home_.path(), scheduler_, &main_);
        std::vector<std::string> seen;
        later.start(
            [&](std::vector<std::string> lines, RuneLiteJournalConnectionController::BatchDone done) {
                seen.insert(seen.end(), lines.begin(), lines.end());
                done(lines.size());
            },
            kept);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(RuneLiteJournalConnectionControllerTest, ShorterOrRewrittenFileIsReadFromItsStart) {
    append("first\nsecond\n");
    startWatching();
    // Zero bytes are fewer than the 13 already read, so the next poll starts over at 0. That poll
    // has to see the file while it is empty, before more is appended.
    replace("");
    scheduler_->tick();
    append("third\n");
    scheduler_->tick();
    EXPECT_EQ(lines_, (std::vector<std::string>{"first", "second", "third"}));

    // Written anew under the same name and at least as long as what was read.
    replace("XXXXXfourth\n");
    // 6 bytes had been read before. Going on from there would hand on "ourth", so the full line
    // shows that reading began at 0.
    scheduler_->tick();
    EXPECT_EQ(lines_.back(), "XXXXXfourth");
}

TEST_F(RuneLiteJournalConnectionControllerTest, MissingFileAndUnusableFolder) {
    startWatching();
    EXPECT_TRUE(controller_.isWatching());
    EXPECT_FALSE(controller_.lastError().has_value());
    EXPECT_TRUE(fs::is_directory(journal().parent_path()));
    EXPECT_TRUE(lines_.empty());

    // A plain file under the folder's name keeps the folder from being made, whatever rights the
    // test runs with.
    fs::remove_all(home_ / ".runelite");
    std::ofstream(home_ / ".runelite") << "not a folder";
    scheduler_->tick();
    ASSERT_TRUE(controller_.lastError().has_value());
    EXPECT_NE(controller_.lastError()->find("could not be created"), std::string::npos);

    // With the obstacle gone, the next poll clears the error without a new start.
    fs::remove(home_ / ".runelite");
    scheduler_->tick();
    EXPECT_FALSE(controller_.lastError().has_value());
}

TEST_F(RuneLiteJournalConnectionControllerTest, StartOnceRestartReadsAgain) {
    // Before a start there is nothing to restart, so no polling begins.
    controller_.restart();
    EXPECT_FALSE(controller_.isWatching());
    EXPECT_TRUE(scheduler_->intervals.empty());

    append("line\n");
    startWatching();
    // Has no effect while watching: the first handler stays and no second interval is added.
    controller_.start([](std::vector<std::string>, RuneLiteJournalConnectionController::BatchDone) {
        FAIL() << "a second start replaced the handler";
    });
    scheduler_->tick();
    EXPECT_EQ(scheduler_->intervals.size(), 1u);

    // Goes back to the beginning of the file, so the same line is handed on a second time.
    controller_.restart();
    EXPECT_EQ(lines_, (std::vector<std::string>{"line", "line"}));
}

}  // namespace
}  // namespace orvane
