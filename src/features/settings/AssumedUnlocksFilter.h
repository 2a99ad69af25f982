#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "features/settings/AssumedUnlocksListing.h"

namespace orvane {

// One line of the assumed-unlocks list: a category's heading or one entry.
struct AssumedUnlockLine {
    std::size_t group = 0;
    std::optional<std::size_t> entry;  // none: the group's heading
    // A heading that follows another shown group, so a divider goes above it.
    bool dividerAbove = false;

    friend bool operator==(const AssumedUnlockLine&, const AssumedUnlockLine&) = default;
};

// The assumed-unlocks list as lines for one list view. The catalogue is
// grouped and lower-cased once; a keystroke only picks the lines that match,
// in the order `AssumedUnlocksListing::grouped` gives the filtered entries.
class AssumedUnlocksFilter {
public:
    explicit AssumedUnlocksFilter(const std::vector<AssumedUnlockEntry>& catalogue);

    const std::vector<AssumedUnlockGroup>& groups() const { return groups_; }
    const AssumedUnlockEntry& entry(const AssumedUnlockLine& line) const;

    // Each group with a match: its heading, then its matching entries. A
    // blank filter keeps every line; no match leaves none.
    std::vector<AssumedUnlockLine> lines(std::string_view filter) const;

private:
    std::vector<AssumedUnlockGroup> groups_;
    std::vector<std::vector<AssumedUnlockEntry>> searchForms_;  // per group, per entry
};

}  // namespace orvane
