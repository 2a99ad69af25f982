#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace orvane {

// Store writes whose effects the writing path publishes itself (a post
// refreshes what its event touched), so the store-change pass need not
// reload everything for them. A write is bracketed by the store's change
// count before and after; the pass may skip a change only when it is the
// one change inside such a bracket, so a write from elsewhere that slipped
// in between is never mistaken for an own one.
class OwnWriteLedger {
public:
    using Claim = std::uint64_t;

    // Worker thread, around the write.
    Claim open(std::int64_t changesBefore);
    void close(Claim claim, std::int64_t changesAfter);
    // Closes with the change count the write's own commit left: that change
    // is its own even when other writes committed inside the bracket.
    void closeAtCommit(Claim claim, std::int64_t committedChange);

    // Worker thread, by the store-change pass with the change counts it took
    // in one go (ascending): waits while a bracket that could hold one of
    // them is still open, then answers whether every count is the commit of
    // an exact bracket or the single change of a closed one. Brackets at or
    // below the newest count are forgotten either way.
    bool coversAll(const std::vector<std::int64_t>& changes);

private:
    void finish(Claim claim, std::int64_t after, bool isExact);

    struct Bracket {
        Claim claim = 0;
        std::int64_t before = 0;
        std::int64_t after = 0;
        bool isOpen = true;
        // `after` is the write's own commit, not a count read after it.
        bool isExact = false;
        // Changes the pass took inside the bracket so far, in any batch.
        std::int64_t seen = 0;
    };

    std::mutex mutex_;
    std::condition_variable closed_;
    std::vector<Bracket> brackets_;
    Claim nextClaim_ = 0;
};

}  // namespace orvane
