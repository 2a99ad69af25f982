#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "foundation/Instant.h"

namespace orvane {

// The folds the session list took in place, each with the earliest start it
// touched, so a page that showed the list at one revision compares only the
// sessions those folds could have changed, not years of them.
class SessionFoldLog {
public:
    // The list, now at `revision`, took a fold that left every session
    // starting before `earliestTouched` as it was.
    void noteFold(std::uint64_t revision, Instant earliestTouched);
    // Every session starting before the answer is as it was at revision
    // `seen`, the list being at `current`; none when a change since was not
    // a noted fold (a read published whole) or is no longer remembered.
    std::optional<Instant> unchangedBefore(std::uint64_t seen, std::uint64_t current) const;

private:
    struct Fold {
        std::uint64_t revision = 0;
        Instant earliestTouched;
    };
    // A page refreshes a few times a second; a hidden one catches up with
    // a full comparison.
    static constexpr std::size_t kRemembered = 256;
    std::deque<Fold> folds_;  // ascending revisions
};

}  // namespace orvane
