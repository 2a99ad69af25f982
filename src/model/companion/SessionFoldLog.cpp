/*
 * Keeps a bounded run of folds and merges those between two revisions into the earliest instant
 * they touched.
 */
#include "model/companion/SessionFoldLog.h"

#include <algorithm>

namespace orvane {

void SessionFoldLog::noteFold(std::uint64_t revision, Instant earliestTouched) {
    folds_.push_back({revision, earliestTouched});
    if (folds_.size() > kRemembered) {
        folds_.pop_front();
    }
}

std::optional<Instant> SessionFoldLog::unchangedBefore(std::uint64_t seen, std::uint64_t current) const {
    if (seen > current) {
        return std::nullopt;
    }
    Instant earliest = Instant::max();
    // With seen 5 and current 7, folds 6 and 7 must follow in turn. With seen equal to current
    // none is needed, and the answer is Instant::max().
    std::uint64_t expected = seen + 1;
    for (const auto& fold : folds_) {
        if (fold.revision < expected) {
            continue;
        }
        if (fold.revision > current) {
            break;
        }
        // A revision between two folds was a change of another kind.
        if (fold.revision != expected) {
            return std::nullopt;
        }
        earliest = std::min(earliest, fold.earliestTouched);
        ++expected;
    }
    if (expected != current + 1) {
        return std::nullopt;
    }
    return earliest;
}

}  // namespace orvane
