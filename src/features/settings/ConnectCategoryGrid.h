#pragma once

#include <string>
#include <vector>

#include "events/ConnectEventCategory.h"

namespace orvane {

// One switch of the Connect panel's category grid and its place.
struct ConnectCategoryCell {
    std::string label;
    ConnectEventCategory category;
    int row;
    int column;

    friend bool operator==(const ConnectCategoryCell&, const ConnectCategoryCell&) = default;
};

// The five switchable categories in reading order; core has no switch, and
// combat telemetry sits alone on the third row.
std::vector<ConnectCategoryCell> connectCategoryGrid();

}  // namespace orvane
