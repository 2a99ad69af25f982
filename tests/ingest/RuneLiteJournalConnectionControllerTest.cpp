#include "ingest/RuneLiteJournalConnectionController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Polls only when the test says so.
class ManualScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds interval, std::function<void()> poll) override {
        intervals.push_back(interval);
        poll_ = std::make_shared<std::function<void()>>(std::move(poll));
        (*poll_)();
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
    void startWatching() {
        controller_.start([this](const std::string& line) { lines_.push_back(line); });
    }
    void append(const std::string& bytes) {
        fs::create_directories(journal().parent_path());
        std::ofstream(journal(), std::ios::binary | std::ios::app) << bytes;
    }
    void replace(const std::string& bytes) { std::ofstream(journal(), std::ios::binary | std::ios::trunc) << bytes; }
    const fs::path& journal() const { return controller_.journalFile(); }

    testing::TempDirectory home_;
    std::shared_ptr<ManualScheduler> scheduler_ = std::make_shared<ManualScheduler>();
    RuneLiteJournalConnectionController controller_{home_.path(), scheduler_};
    std::vector<std::string> lines_;
};

TEST_F(RuneLiteJournalConnectionControllerTest, HandsOnCompleteLinesOnly) {
    EXPECT_EQ(journal(), home_.path() / ".runelite" / "orvane-rs" / "events.ndjson");
    append("{\"a\":1}\r\n{\"b\":2}\n{\"c\":");
    startWatching();
    EXPECT_EQ(scheduler_->intervals, std::vector{std::chrono::milliseconds(2000)});
    EXPECT_EQ(lines_, (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_TRUE(controller_.lastEventAt().has_value());

    append("3}\n");
    scheduler_->tick();
    EXPECT_EQ(lines_.back(), "{\"c\":3}");
    EXPECT_EQ(lines_.size(), 3u);
    scheduler_->tick();
    EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(RuneLiteJournalConnectionControllerTest, SkipsBlankAndInvalidLines) {
    append("one\n\n   \t\n\xc3\x28 bad\ntwo\n");
    startWatching();
    EXPECT_EQ(lines_, (std::vector<std::string>{"one", "two"}));
}

TEST_F(RuneLiteJournalConnectionControllerTest, ShorterFileIsReadFromItsStart) {
    append("first\nsecond\n");
    startWatching();
    replace("");
    scheduler_->tick();
    append("third\n");
    scheduler_->tick();
    EXPECT_EQ(lines_, (std::vector<std::string>{"first", "second", "third"}));

    // Replaced by a file at least as long as what was read: only its tail is new.
    replace("XXXXXfourth\n");
    scheduler_->tick();
    EXPECT_EQ(lines_.back(), "ourth");
}

TEST_F(RuneLiteJournalConnectionControllerTest, MissingFileAndUnusableFolder) {
    startWatching();
    EXPECT_TRUE(controller_.isWatching());
    EXPECT_FALSE(controller_.lastError().has_value());
    EXPECT_TRUE(fs::is_directory(journal().parent_path()));
    EXPECT_TRUE(lines_.empty());

    fs::remove_all(home_ / ".runelite");
    std::ofstream(home_ / ".runelite") << "not a folder";
    scheduler_->tick();
    ASSERT_TRUE(controller_.lastError().has_value());
    EXPECT_NE(controller_.lastError()->find("could not be created"), std::string::npos);

    fs::remove(home_ / ".runelite");
    scheduler_->tick();
    EXPECT_FALSE(controller_.lastError().has_value());
}

TEST_F(RuneLiteJournalConnectionControllerTest, StartOnceRestartReadsAgain) {
    controller_.restart();
    EXPECT_FALSE(controller_.isWatching());
    EXPECT_TRUE(scheduler_->intervals.empty());

    append("line\n");
    startWatching();
    controller_.start([](const std::string&) { FAIL() << "a second start replaced the handler"; });
    scheduler_->tick();
    EXPECT_EQ(scheduler_->intervals.size(), 1u);

    controller_.restart();
    EXPECT_EQ(lines_, (std::vector<std::string>{"line", "line"}));
}

}  // namespace
}  // namespace orvane
