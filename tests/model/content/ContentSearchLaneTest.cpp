#include "model/content/ContentSearchLane.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "foundation/ManualExecutor.h"
#include "support/ForwardingGameDatabase.h"

namespace orvane {
namespace {

// A pack whose search holds its first caller until released and notes
// every text it was asked for.
class GatedSearchPack final : public testing::ForwardingGameDatabase {
public:
    GatedSearchPack() : ForwardingGameDatabase(nullptr) {}

    std::vector<GameSearchResult> search(std::string_view query, std::int64_t) const override {
        std::unique_lock lock(mutex_);
        asked_.emplace_back(query);
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        return {GameSearchResult{"ca_task", std::string(query), std::string(query)}};
    }
    void waitForAsked(std::size_t count) const {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return asked_.size() >= count; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::vector<std::string> asked_;
    bool open_ = false;
};

// Typing "z", "zu", "zul" while the pack is busy with "z": "zu" is never
// run (its asker has asked again) and answers no hits; "z" and "zul" answer
// their own hits, on the home executor.
TEST(ContentSearchLane, ATextTypedOverIsSkippedAndTheNewestAnswers) {
    ManualExecutor home;
    auto pack = std::make_shared<GatedSearchPack>();
    std::map<std::string, std::vector<GameSearchResult>> answers;
    {
        ContentSearchLane lane(home);
        const auto ask = [&](std::string text) {
            startDetached([](ContentSearchLane& l, std::shared_ptr<GameDatabase> db, std::string t,
                             std::map<std::string, std::vector<GameSearchResult>>& out) -> Task<void> {
                auto hits = co_await l.search(std::move(db), t, 200);
                out[t] = std::move(hits);
            }(lane, pack, std::move(text), answers));
        };
        ask("z");
        pack->waitForAsked(1);
        ask("zu");
        ask("zul");
        pack->open();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answers.size() < 3 && std::chrono::steady_clock::now() < deadline) {
            if (!home.runOne()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    EXPECT_EQ(pack->asked(), (std::vector<std::string>{"z", "zul"}));
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_TRUE(answers["zu"].empty());
    ASSERT_EQ(answers["z"].size(), 1U);
    EXPECT_EQ(answers["z"][0].entityKey, "z");
    ASSERT_EQ(answers["zul"].size(), 1U);
    EXPECT_EQ(answers["zul"][0].entityKey, "zul");
}

}  // namespace
}  // namespace orvane
