/*
 * Inserts a newly saved snapshot into an already loaded newest-first list, giving the same
 * profile's list without another read.
 */
#include "features/hiscores/HeldSnapshotList.h"

#include <algorithm>
#include <iterator>

#include "foundation/DatabaseDateCoding.h"

namespace orvane {

std::optional<std::vector<HiscoreSnapshot>> HeldSnapshotList::withSaved(const std::vector<HiscoreSnapshot>& held,
                                                                        const HiscoreSnapshot& saved) {
    if (held.empty() || held.front().profileID != saved.profileID) {
        return std::nullopt;
    }
    // Equal times fall back to the larger id first, so the order is fixed even for snapshots of
    // the same moment.
    const auto newerFirst = [](const HiscoreSnapshot& a, const HiscoreSnapshot& b) {
        return a.fetchedAt != b.fetchedAt ? a.fetchedAt > b.fetchedAt : a.id > b.id;
    };
    std::vector<HiscoreSnapshot> grown;
    grown.reserve(held.size() + 1);
    grown.push_back(saved);
    // Done before the merge, because the merge orders by this time; if the text can't be parsed
    // back, the original time stays.
    if (const auto stored = DatabaseDateCoding::date(DatabaseDateCoding::string(saved.fetchedAt))) {
        grown.front().fetchedAt = *stored;
    }
    // A store-change pass that ran while it was saved may have read it in already.
    std::copy_if(held.begin(), held.end(), std::back_inserter(grown),
                 [&saved](const HiscoreSnapshot& snapshot) { return snapshot.id != saved.id; });
    std::inplace_merge(grown.begin(), grown.begin() + 1, grown.end(), newerFirst);
    return grown;
}

}  // namespace orvane
