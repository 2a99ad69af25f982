#pragma once

#include <cstddef>
#include <optional>
#include <set>

namespace orvane {

// A drag in the pinned notes list as the model's reorder takes it: the
// moved rows and the row they land before, counted before they are taken out.
struct PinnedNotesDragMove {
    std::set<std::size_t> offsets;
    std::size_t destination = 0;

    // From a list view's move of `count` rows at `sourceRow` to before
    // `destinationRow` of a list of `rowCount` rows. None for a move onto
    // the rows' own place or rows outside the list.
    static std::optional<PinnedNotesDragMove> fromListMove(int sourceRow, int count, int destinationRow, int rowCount);

    friend bool operator==(const PinnedNotesDragMove&, const PinnedNotesDragMove&) = default;
};

}  // namespace orvane
