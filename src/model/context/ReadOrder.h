#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>

namespace orvane {

// Orders store reads against the lists they publish. Reads of one list run
// on different paths (a post's refresh, a store-change pass, an operation's
// reload) and may finish out of order; a read taken before another one must
// never overwrite what the later one already published.
class ReadOrder {
public:
    using Ticket = std::uint64_t;

    // Any thread: taken just before the reads. Later calls give larger
    // tickets. A read that may publish a list that takes folds names it.
    Ticket take(std::initializer_list<const void*> foldedLists = {});
    // Main thread: for an update folded from a stored event, once the write
    // is done; newer than any read taken before it.
    Ticket takeForFold();
    // The same for a fold into `lists`, unless a read naming one of them
    // started after its last publish and may still publish it: the fold
    // would drop that read and whatever else it saw, so the caller reads instead.
    std::optional<Ticket> takeForFoldInto(std::initializer_list<const void*> lists);

    // Main thread: true, and remembered, when `ticket` is newer than the one
    // the list was last published from.
    bool admit(const void* list, Ticket ticket);
    // Any thread: the read of `ticket` has published what it will of
    // `lists`; one it did not read, or could not, no longer holds folds back.
    void withdraw(Ticket ticket, std::initializer_list<const void*> lists);

private:
    std::mutex mutex_;
    Ticket next_ = 0;
    std::map<const void*, Ticket> lastReadOf_;
    std::map<const void*, Ticket> published_;  // main thread only
};

}  // namespace orvane
