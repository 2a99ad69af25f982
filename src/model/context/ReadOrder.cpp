/*
 * Hands out rising tickets from one counter and admits a ticket to a list only if it is newer than
 * the last one admitted there. `lastReadOf_` remembers reads that named a list, so a fold can tell
 * that one is still pending.
 */
#include "model/context/ReadOrder.h"

namespace orvane {

ReadOrder::Ticket ReadOrder::take(std::initializer_list<const void*> foldedLists) {
    std::lock_guard lock(mutex_);
    ++next_;
    for (const void* list : foldedLists) {
        lastReadOf_[list] = next_;
    }
    return next_;
}

ReadOrder::Ticket ReadOrder::takeForFold() {
    std::lock_guard lock(mutex_);
    return ++next_;
}

std::optional<ReadOrder::Ticket> ReadOrder::takeForFoldInto(std::initializer_list<const void*> lists) {
    std::lock_guard lock(mutex_);
    for (const void* list : lists) {
        const auto read = lastReadOf_.find(list);
        const auto published = published_.find(list);
        // A read with ticket 5 over a last publish at 4 is still pending, so the fold is refused;
        // once 5 is admitted, folds go on.
        if (read != lastReadOf_.end() && read->second > (published == published_.end() ? 0 : published->second)) {
            return std::nullopt;
        }
    }
    return ++next_;
}

void ReadOrder::withdraw(Ticket ticket, std::initializer_list<const void*> lists) {
    std::lock_guard lock(mutex_);
    for (const void* list : lists) {
        // A later read's claim stays.
        if (const auto read = lastReadOf_.find(list); read != lastReadOf_.end() && read->second == ticket) {
            lastReadOf_.erase(read);
        }
    }
}

bool ReadOrder::admit(const void* list, Ticket ticket) {
    // A list not yet published starts at 0 and tickets start at 1, so its first one is admitted.
    auto& last = published_[list];
    if (ticket <= last) {
        return false;
    }
    last = ticket;
    return true;
}

}  // namespace orvane
