#pragma once

#include <atomic>
#include <cstdint>
#include <map>

namespace orvane {

// Orders store reads against the lists they publish. Reads of one list run
// on different paths (a post's refresh, a store-change pass, an operation's
// reload) and may finish out of order; a read taken before another one must
// never overwrite what the later one already published.
class ReadOrder {
public:
    using Ticket = std::uint64_t;

    // Any thread: taken just before the reads (or, for an update folded from
    // a stored event, once the write is done). Later calls give larger tickets.
    Ticket take() { return next_.fetch_add(1) + 1; }

    // Main thread: true, and remembered, when `ticket` is newer than the one
    // the list was last published from.
    bool admit(const void* list, Ticket ticket);

private:
    std::atomic<Ticket> next_{0};
    std::map<const void*, Ticket> published_;
};

}  // namespace orvane
