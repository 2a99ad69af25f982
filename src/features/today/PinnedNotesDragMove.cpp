#include "features/today/PinnedNotesDragMove.h"

namespace orvane {

std::optional<PinnedNotesDragMove> PinnedNotesDragMove::fromListMove(int sourceRow, int count, int destinationRow,
                                                                     int rowCount) {
    if (sourceRow < 0 || count < 1 || sourceRow + count > rowCount || destinationRow < 0 || destinationRow > rowCount) {
        return std::nullopt;
    }
    // Landing before any moved row or just after the last leaves the order as it was.
    if (destinationRow >= sourceRow && destinationRow <= sourceRow + count) {
        return std::nullopt;
    }
    PinnedNotesDragMove move;
    for (int row = sourceRow; row < sourceRow + count; ++row) {
        move.offsets.insert(static_cast<std::size_t>(row));
    }
    move.destination = static_cast<std::size_t>(destinationRow);
    return move;
}

}  // namespace orvane
