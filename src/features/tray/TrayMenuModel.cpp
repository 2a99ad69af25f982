/*
 * Assembles the tray title, icon name and menu lines for one given moment. make asks for the
 * countdown once and uses it for the title, the icon and the first line, then adds the timer and
 * routine sections if they have entries, and ends with the commands. The caller passes in the
 * time, and the result is a snapshot that must be made again for the texts to move on.
 */
#include "features/tray/TrayMenuModel.h"

#include <algorithm>
#include <chrono>

#include "features/today/TodayReadouts.h"
#include "features/tray/MenuBarCountdown.h"

namespace orvane {

namespace {

// Keeps fractions of a second, so a timer with 0.4 seconds left is not yet taken as ready.
double secondsUntil(Instant readyAt, Instant now) { return std::chrono::duration<double>(readyAt - now).count(); }

}  // namespace

std::optional<std::string> TrayMenuModel::countdownText(const std::vector<GrowTimer>& timers, Instant now) {
    return TodayReadouts::menuBarCountdownText(timers, now);
}

std::string TrayMenuModel::timerLine(const GrowTimer& timer, Instant now) {
    const double seconds = secondsUntil(timer.readyAt, now);
    // Zero counts as ready, so a timer that is due exactly now reads "Ready" and not "00:00".
    return timer.label + " \u00B7 " + (seconds <= 0 ? std::string("Ready") : formatMenuBarCountdown(seconds));
}

TrayMenuModel TrayMenuModel::make(const std::vector<GrowTimer>& activeTimers,
                                  const std::vector<PlayerRoutine>& dueRoutines, bool miniPanelVisible, Instant now) {
    using Kind = TrayMenuEntry::Kind;
    TrayMenuModel model;
    const auto countdown = countdownText(activeTimers, now);
    model.title = countdown.value_or("Orvane RS");
    model.systemImage = countdown ? "timer" : "leaf.circle";

    auto& entries = model.entries;
    // Each optional section adds its own closing separator, so a skipped section leaves no stray
    // line behind.
    if (countdown) {
        entries.push_back({Kind::info, *countdown});
        entries.push_back({Kind::separator, {}});
    }
    if (!activeTimers.empty()) {
        entries.push_back({Kind::info, "Active Timers"});
        std::vector<const GrowTimer*> sorted;
        for (const auto& timer : activeTimers) {
            sorted.push_back(&timer);
        }
        // Sorted by ready time before the limit is applied, so with seven timers the two that
        // finish last are left out. Timers ready at the same moment keep the order they were
        // passed in.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const GrowTimer* a, const GrowTimer* b) { return a->readyAt < b->readyAt; });
        for (std::size_t i = 0; i < std::min(sorted.size(), timerLimit); ++i) {
            entries.push_back({Kind::info, timerLine(*sorted[i], now)});
        }
        entries.push_back({Kind::separator, {}});
    }
    if (!dueRoutines.empty()) {
        entries.push_back({Kind::info, "Due Routines"});
        // Routines are not sorted here: the first five as passed are listed, and the rest are
        // dropped without a line saying so.
        for (std::size_t i = 0; i < std::min(dueRoutines.size(), routineLimit); ++i) {
            entries.push_back({Kind::info, dueRoutines[i].title});
        }
        entries.push_back({Kind::separator, {}});
    }
    // The label names what choosing the line will do, so a visible panel is offered as "Hide Mini
    // Panel".
    entries.push_back({Kind::toggleMiniPanel, miniPanelVisible ? "Hide Mini Panel" : "Show Mini Panel"});
    entries.push_back({Kind::openMainWindow, "Open Orvane RS"});
    // A tray icon keeps the run alive without a window; the tray ends it too.
    entries.push_back({Kind::separator, {}});
    entries.push_back({Kind::quit, "Quit Orvane RS"});
    return model;
}

std::vector<std::string> TrayMenuModel::titles() const {
    std::vector<std::string> result;
    for (const auto& entry : entries) {
        // Separators carry an empty title, so a dash stands in for them and the result keeps one
        // string per entry.
        result.push_back(entry.kind == TrayMenuEntry::Kind::separator ? "—" : entry.title);
    }
    return result;
}

}  // namespace orvane
