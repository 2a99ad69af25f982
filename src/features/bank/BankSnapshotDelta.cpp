/*
 * Computes the change between two bank totals: 150 after 120 gives 30 and 25 percent.
 */
#include "features/bank/BankSnapshotDelta.h"

namespace orvane {

BankSnapshotDelta BankSnapshotDelta::between(std::int64_t current, std::int64_t previous) {
    BankSnapshotDelta delta;
    delta.absoluteGP = current - previous;
    if (previous != 0) {
        delta.percent = static_cast<double>(delta.absoluteGP) / static_cast<double>(previous) * 100.0;
    } else if (current == 0) {
        // Zero to zero counts as no change.
        delta.percent = 0.0;
    }
    return delta;
}

}  // namespace orvane
