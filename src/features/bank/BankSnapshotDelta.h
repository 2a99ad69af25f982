#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// The change of a bank's value from one capture to the next.
struct BankSnapshotDelta {
    std::int64_t absoluteGP = 0;
    // Of the previous total, unrounded; none when only the previous was 0.
    std::optional<double> percent;

    static BankSnapshotDelta between(std::int64_t current, std::int64_t previous);

    friend bool operator==(const BankSnapshotDelta&, const BankSnapshotDelta&) = default;
};

}  // namespace orvane
