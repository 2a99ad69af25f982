#pragma once

#include <string>

namespace orvane {

// One labelled figure of the item detail sheet's price facts.
struct WatchlistFactRow {
    std::string label;
    std::string value;
    friend bool operator==(const WatchlistFactRow&, const WatchlistFactRow&) = default;
};

}  // namespace orvane
