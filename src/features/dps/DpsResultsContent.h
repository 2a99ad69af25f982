#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsOutput.h"
#include "records/dps/GameMonsterStats.h"

namespace orvane {

// What the single-lane results panel shows of one engine result. The
// figures use C formats, whatever the user's locale.
struct DpsResultsContent {
    struct Row {
        std::string label;
        std::string value;

        friend bool operator==(const Row&, const Row&) = default;
    };

    std::optional<std::string> prompt;  // instead of everything else, without a result
    std::vector<Row> rows;
    std::vector<std::string> notes;

    static DpsResultsContent build(const std::optional<DpsOutput>& output,
                                   const std::optional<GameMonsterStats>& target);
};

// "42.3s" under a minute, else "2m 5.4s". The form follows the unrounded
// value; the minutes split after rounding to tenths, so 119.97 reads
// "2m 0.0s", never "1m 60.0s".
std::string formatTTK(double seconds);

}  // namespace orvane
