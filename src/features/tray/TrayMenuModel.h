#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// One line of the tray item's menu.
struct TrayMenuEntry {
    enum class Kind { info, separator, toggleMiniPanel, openMainWindow, quit };
    Kind kind = Kind::info;
    std::string title;

    // Only the three commands can be chosen; every other line is shown disabled.
    bool isEnabled() const {
        return kind == Kind::toggleMiniPanel || kind == Kind::openMainWindow || kind == Kind::quit;
    }

    friend bool operator==(const TrayMenuEntry&, const TrayMenuEntry&) = default;
};

// What the tray item shows at one moment. Most Linux trays show no text,
// so the countdown is the tooltip and the menu's first line.
struct TrayMenuModel {
    static constexpr std::size_t timerLimit = 5;
    static constexpr std::size_t routineLimit = 5;

    // The countdown, or "Orvane RS" when no timer runs.
    std::string title;
    std::string systemImage;
    std::vector<TrayMenuEntry> entries;

    // Countdown to the soonest running timer: "Ready" once it is due,
    // nothing when no timer runs.
    static std::optional<std::string> countdownText(const std::vector<GrowTimer>& timers, Instant now);
    // " · Ready" or " · " and the time left, after the timer's label.
    static std::string timerLine(const GrowTimer& timer, Instant now);

    // `activeTimers` and `dueRoutines` in the model's order.
    static TrayMenuModel make(const std::vector<GrowTimer>& activeTimers, const std::vector<PlayerRoutine>& dueRoutines,
                              bool miniPanelVisible, Instant now);

    std::vector<std::string> titles() const;
};

}  // namespace orvane
