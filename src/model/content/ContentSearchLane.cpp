/*
 * Runs searches one after another on the lane's single thread, each job checking a shared,
 * mutex-guarded text as it starts to see whether it is still wanted.
 */
#include "model/content/ContentSearchLane.h"

#include <mutex>

#include "foundation/AppLog.h"
#include "storage/content/GameDatabase.h"

namespace orvane {

std::vector<GameSearchResult> searchContentOrNothing(const GameDatabase& database, const std::string& text,
                                                     std::int64_t limit) noexcept {
    // The function is noexcept, so an exception that got past these handlers would end the
    // process.
    try {
        return database.search(text, limit);
    } catch (const std::exception& error) {
        AppLog::info("ContentSearch", std::string("Content search failed: ") + error.what());
    } catch (...) {
        AppLog::info("ContentSearch", "Content search failed for an unknown reason");
    }
    return {};
}

struct ContentSearchLane::Newest {
    std::mutex mutex;
    std::string text;
};

ContentSearchLane::ContentSearchLane(Executor& home) : home_(home), newest_(std::make_shared<Newest>()) {}

Task<std::vector<GameSearchResult>> ContentSearchLane::search(std::shared_ptr<GameDatabase> database,
                                                              std::string text, std::int64_t limit) {
    if (!database) {
        co_return std::vector<GameSearchResult>{};
    }
    {
        std::lock_guard lock(newest_->mutex);
        // Recorded before the job is queued: a waiting job for "ru" then finds "rune" here and
        // answers nothing.
        newest_->text = text;
    }
    auto run = runOn(lane_, home_, [database = std::move(database), text = std::move(text), limit,
                                    newest = newest_]() noexcept {
        {
            std::lock_guard lock(newest->mutex);
            // Checked once, so a search already under way runs to its end. The lock is released
            // before the query, so the next keystroke does not wait for it.
            if (newest->text != text) {
                return std::vector<GameSearchResult>{};
            }
        }
        return searchContentOrNothing(*database, text, limit);
    });
    co_return co_await run;
}

}  // namespace orvane
