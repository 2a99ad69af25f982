/*
 * Holds one labelled pair of times, either of which may be absent; the label doubles as the row's
 * identity.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One row of the best-versus-latest table.
struct AttemptSplitCompareRow {
    std::string label;
    std::optional<double> bestSeconds;
    std::optional<double> latestSeconds;

    const std::string& id() const { return label; }

    friend bool operator==(const AttemptSplitCompareRow&, const AttemptSplitCompareRow&) = default;
};

}  // namespace orvane
