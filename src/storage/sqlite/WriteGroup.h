#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace orvane::sqlite {

class Connection;

// Writes that arrive while another batch commits wait for it and then go
// in together: one of the waiting callers runs the whole batch, so a burst
// of writes pays for one commit instead of one each.
class WriteGroup {
public:
    struct Member {
        std::function<void(Connection&)> work;
        // Set when this member's work, or its batch's commit, failed.
        std::exception_ptr error;
        // The change count the batch's commit left, when it changed rows.
        std::optional<std::int64_t> committedChangeCount;
        bool done = false;
    };
    // Runs every member of a batch and commits them; leaves failures on the
    // members rather than throwing.
    using CommitBatch = std::function<void(const std::vector<Member*>&)>;

    // Returns once `member` has run and its batch has committed or failed.
    void join(Member& member, const CommitBatch& commitBatch);

    // Members waiting for the next batch.
    std::size_t waitingCount();

private:
    std::mutex mutex_;
    std::condition_variable batchFinished_;
    std::vector<Member*> waiting_;
    bool batchRunning_ = false;
};

}  // namespace orvane::sqlite
