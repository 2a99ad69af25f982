/*
 * Builds the groups and their lower-cased twins once, then answers each filter by walking both in
 * step. The lines it returns hold only positions in `groups_`, which `entry` turns back into the
 * original entry with its own spelling.
 */
#include "features/settings/AssumedUnlocksFilter.h"

namespace orvane {

AssumedUnlocksFilter::AssumedUnlocksFilter(const std::vector<AssumedUnlockEntry>& catalogue)
    : groups_(AssumedUnlocksListing::grouped(catalogue)) {
    // Both vectors are filled in the same order, so one pair of indices must fit either.
    searchForms_.reserve(groups_.size());
    for (const AssumedUnlockGroup& group : groups_) {
        auto& forms = searchForms_.emplace_back();
        forms.reserve(group.entries.size());
        for (const AssumedUnlockEntry& entry : group.entries) {
            forms.push_back(AssumedUnlocksListing::searchForm(entry));
        }
    }
}

const AssumedUnlockEntry& AssumedUnlocksFilter::entry(const AssumedUnlockLine& line) const {
    // Meant for entry lines only: a heading has no entry index and throws here, as does an index
    // out of range.
    return groups_.at(line.group).entries.at(line.entry.value());
}

std::vector<AssumedUnlockLine> AssumedUnlocksFilter::lines(std::string_view filter) const {
    const std::string query = AssumedUnlocksListing::query(filter);
    std::vector<AssumedUnlockLine> shown;
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        const auto& forms = searchForms_[group];
        bool headed = false;
        for (std::size_t entry = 0; entry < forms.size(); ++entry) {
            if (!query.empty() && !AssumedUnlocksListing::matches(forms[entry], query)) {
                continue;
            }
            // The heading waits for the group's first match, so a group without one leaves no
            // trace. `shown` is still empty before the first heading, which therefore gets no
            // divider.
            if (!headed) {
                shown.push_back({.group = group, .entry = std::nullopt, .dividerAbove = !shown.empty()});
                headed = true;
            }
            shown.push_back({.group = group, .entry = entry, .dividerAbove = false});
        }
    }
    return shown;
}

}  // namespace orvane
