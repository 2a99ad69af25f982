#pragma once

#include <string>

namespace orvane {

// One figure of a card's strip: the value above its label.
struct TodayCardStatistic {
    std::string value;
    std::string label;

    friend bool operator==(const TodayCardStatistic&, const TodayCardStatistic&) = default;
};

}  // namespace orvane
