#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/routines/PlayerRoutine.h"
#include "records/routines/RoutineRunHistory.h"

namespace orvane {

// The strip under a routine card: its completed runs over the last 28 game
// days and its streak.
class RoutineHistoryStrip {
public:
    static constexpr std::size_t dayCount = 28;
    static constexpr int columnCount = 14;

    struct Cell {
        std::string dayKey;
        bool completed = false;

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    std::vector<Cell> cells;
    // "5 day streak", "2 week streak"; none below 1.
    std::optional<std::string> streakText;

    // `count` game-day keys, oldest first, ending with the key of `now`: whole
    // UTC days back from today's game day, so the keys are distinct and
    // consecutive whatever the local zone or a DST change.
    static std::vector<std::string> recentDayKeys(std::size_t count, Instant now);

    static RoutineHistoryStrip make(const PlayerRoutine& routine, const std::vector<RoutineRunHistory>& history,
                                    Instant now);
};

}  // namespace orvane
