#pragma once

#include <string>
#include <vector>

#include "foundation/Instant.h"

namespace orvane {

// The reset lines of the resets panel, measured from one instant in UTC.
struct TodayResetsPanelContent {
    struct Line {
        std::string title;
        std::string countdown;

        friend bool operator==(const Line&, const Line&) = default;
    };

    // The daily line, then the Wednesday line when weekly routines exist.
    static std::vector<Line> lines(Instant now, bool showsWeekly);
    // "%dh %02dm" of the whole seconds to the target, never negative; hours
    // run past 24 and seconds are dropped.
    static std::string countdown(Instant now, Instant target);
};

}  // namespace orvane
