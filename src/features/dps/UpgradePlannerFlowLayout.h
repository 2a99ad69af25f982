#pragma once

#include <optional>
#include <vector>

namespace orvane {

// Where the planner's pin chips go: left to right, a new line when the next
// chip would pass the available width (a line's first chip is placed even
// when it alone is wider).
namespace UpgradePlannerFlowLayout {

struct Origin {
    int x = 0;
    int y = 0;

    friend bool operator==(const Origin&, const Origin&) = default;
};

struct Arrangement {
    std::vector<Origin> origins;
    int width = 0;
    int height = 0;

    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

// `widths` and `heights` are the chips' ideal sizes, pairwise; without an
// available width every chip goes on one line.
Arrangement arrange(const std::vector<int>& widths, const std::vector<int>& heights, std::optional<int> available,
                    int spacing);

}  // namespace UpgradePlannerFlowLayout

}  // namespace orvane
