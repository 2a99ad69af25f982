/*
 * Updates a sorted event list in place: it finds the index range [low, high) that holds every
 * change, rebuilds that range in a side buffer and writes it back. The range has to cover both the
 * events to drop and the slots of the fresh ones. The binary searches for those slots rely on the
 * list already being in chronologicalOrder, so callers must keep it that way.
 */
#include "features/mistakes/MistakeEventSplice.h"

#include <algorithm>
#include <iterator>

namespace orvane {

bool MistakeEventSplice::chronologicalOrder(const MistakeEvent& left, const MistakeEvent& right) {
    if (left.at != right.at) {
        return left.at < right.at;
    }
    return left.id < right.id;
}

void MistakeEventSplice::replaceAttempts(std::vector<MistakeEvent>& events, const std::vector<std::string>& attemptIDs,
                                         std::vector<MistakeEvent> fresh) {
    // An event without an attempt id never matches, so it stays whatever ids are passed.
    const auto touched = [&](const MistakeEvent& event) {
        return event.attemptID &&
               std::find(attemptIDs.begin(), attemptIDs.end(), *event.attemptID) != attemptIDs.end();
    };
    std::sort(fresh.begin(), fresh.end(), chronologicalOrder);
    // The stretch that changes: every touched event and every place a fresh one goes.
    std::size_t low = events.size();
    // With low at the end and high at 0 the range starts inside out, and the first touched or
    // fresh event turns it the right way round.
    std::size_t high = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (touched(events[i])) {
            low = std::min(low, i);
            high = i + 1;
        }
    }
    if (!fresh.empty()) {
        const auto first = std::lower_bound(events.begin(), events.end(), fresh.front(), chronologicalOrder);
        const auto last = std::upper_bound(events.begin(), events.end(), fresh.back(), chronologicalOrder);
        low = std::min(low, static_cast<std::size_t>(first - events.begin()));
        high = std::max(high, static_cast<std::size_t>(last - events.begin()));
    }
    if (low > high) {
        return;  // nothing touched, nothing fresh
    }
    const auto begin = events.begin() + static_cast<std::ptrdiff_t>(low);
    const auto end = events.begin() + static_cast<std::ptrdiff_t>(high);
    std::vector<MistakeEvent> kept;
    kept.reserve(static_cast<std::size_t>(end - begin));
    // Untouched events in the range are moved out, not copied; the slots they leave are
    // overwritten or erased below.
    for (auto it = begin; it != end; ++it) {
        if (!touched(*it)) {
            kept.push_back(std::move(*it));
        }
    }
    std::vector<MistakeEvent> merged;
    merged.reserve(kept.size() + fresh.size());
    std::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
               std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()),
               std::back_inserter(merged), chronologicalOrder);
    const auto span = high - low;
    // Reuses the old slots first, then inserts or erases only the difference. With a span of 3 and
    // 5 merged events, three are assigned and two inserted at high; with 1 merged event, one is
    // assigned and two are erased.
    if (merged.size() >= span) {
        std::move(merged.begin(), merged.begin() + static_cast<std::ptrdiff_t>(span), begin);
        events.insert(events.begin() + static_cast<std::ptrdiff_t>(high),
                      std::make_move_iterator(merged.begin() + static_cast<std::ptrdiff_t>(span)),
                      std::make_move_iterator(merged.end()));
    } else {
        std::move(merged.begin(), merged.end(), begin);
        events.erase(begin + static_cast<std::ptrdiff_t>(merged.size()), end);
    }
}

}  // namespace orvane
