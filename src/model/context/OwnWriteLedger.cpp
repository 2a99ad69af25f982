/*
 * Tells the store-change pass which committed changes came from writes that publish their own
 * effects, so that it can leave those out of a reload. A writer opens a bracket before its write
 * and closes it afterwards; `coversAll` waits for running brackets that could own a change,
 * matches the counts against the closed ones and drops those that are spent. One mutex guards the
 * brackets.
 */
#include "model/context/OwnWriteLedger.h"

#include <algorithm>

namespace orvane {

OwnWriteLedger::Claim OwnWriteLedger::open(std::int64_t changesBefore) {
    std::lock_guard lock(mutex_);
    const auto claim = ++nextClaim_;
    brackets_.push_back({.claim = claim, .before = changesBefore, .after = changesBefore, .isOpen = true});
    return claim;
}

void OwnWriteLedger::close(Claim claim, std::int64_t changesAfter) { finish(claim, changesAfter, false); }

void OwnWriteLedger::closeAtCommit(Claim claim, std::int64_t committedChange) { finish(claim, committedChange, true); }

void OwnWriteLedger::finish(Claim claim, std::int64_t after, bool isExact) {
    {
        std::lock_guard lock(mutex_);
        for (auto& bracket : brackets_) {
            if (bracket.claim == claim) {
                bracket.after = after;
                bracket.isOpen = false;
                bracket.isExact = isExact;
            }
        }
    }
    closed_.notify_all();
}

bool OwnWriteLedger::coversAll(const std::vector<std::int64_t>& changes) {
    if (changes.empty()) {
        return true;
    }
    const auto newest = changes.back();
    std::unique_lock lock(mutex_);
    // An open bracket that began below the newest change may own it; its
    // write is running now and closes within the same worker call.
    closed_.wait(lock, [&] {
        return std::none_of(brackets_.begin(), brackets_.end(),
                            [&](const Bracket& b) { return b.isOpen && b.before < newest; });
    });
    for (auto& bracket : brackets_) {
        bracket.seen += std::count_if(changes.begin(), changes.end(), [&](std::int64_t change) {
            return change > bracket.before && change <= bracket.after;
        });
    }
    // A bracket from 10 to 13 owns change 13 if that is the only one seen inside it. Had 12
    // arrived too, `seen` would be 2 and only an exact bracket could claim 13.
    const bool all = std::all_of(changes.begin(), changes.end(), [&](std::int64_t change) {
        return std::any_of(brackets_.begin(), brackets_.end(), [&](const Bracket& b) {
            return !b.isOpen && b.after == change && b.after > b.before && (b.isExact || b.seen == 1);
        });
    });
    // A closed bracket ending above the newest count stays, with its `seen`, for a later batch.
    std::erase_if(brackets_, [&](const Bracket& b) { return !b.isOpen && b.after <= newest; });
    return all;
}

}  // namespace orvane
