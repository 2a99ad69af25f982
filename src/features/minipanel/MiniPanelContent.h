#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "records/notes/PlayerNote.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// What the mini panel's three segments show, from the model's lists.
class MiniPanelContent {
public:
    enum class Segment { today, checklist, pinned };

    static constexpr std::size_t todayRoutineLimit = 8;
    static constexpr std::size_t todayTimerLimit = 6;
    static constexpr std::string_view nothingDueText = "Nothing due right now.";
    static constexpr std::string_view noChecklistText =
        "No open routine run. Complete or expand a due routine from Today.";
    static constexpr std::string_view noPinnedText = "Pin a note to Today to see it here.";

    static std::string_view segmentTitle(Segment segment);

    // Routines neither archived nor complete for their run, manual ones
    // included, in the model's order.
    static std::vector<PlayerRoutine> dueRoutines(const std::vector<PlayerRoutine>& routines);
    // Timers not dismissed, in the model's order.
    static std::vector<GrowTimer> activeTimers(const std::vector<GrowTimer>& timers);
    // "2/5 steps".
    static std::string stepCountText(const PlayerRoutine& routine);
    // The first open step in step order, which a click on the routine ticks.
    static std::optional<std::string> nextOpenStepID(const PlayerRoutine& routine);
    // The live text of a timer row: time left as "M:SS" or "H:MM:SS",
    // rounded up to the second; "0:00" once the timer is ready.
    static std::string timerText(Instant readyAt, Instant now);
    // A pinned card's heading: its title, or "Note" when there is none.
    static std::string pinnedTitle(const PlayerNote& note);
};

}  // namespace orvane
