/*
 * Measures the gain in "Overall" experience between the current snapshot and the newest one at or
 * before a cutoff.
 */
#include "features/account/XPGainedWindow.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace orvane {

std::optional<std::int64_t> XPGainedWindow::overallExperience(const HiscoreSnapshot& snapshot) {
    for (const auto& skill : snapshot.skills) {
        if (skill.name == "Overall") {
            return skill.xp;
        }
    }
    return std::nullopt;
}

XPGainedWindow XPGainedWindow::measure(std::string label, std::int64_t days, const HiscoreSnapshot& current,
                                       const std::vector<HiscoreSnapshot>& snapshots) {
    XPGainedWindow window;
    window.label = std::move(label);
    window.days = days;
    // Counts back from the current snapshot's fetch time, not from the present: 7 days are 604800
    // seconds before it.
    window.cutoff = current.fetchedAt - std::chrono::seconds(days * 86400);
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const Instant at = snapshots[i].fetchedAt;
        // Does not rely on the order of snapshots; of equal times the first is kept.
        if (at <= window.cutoff && (!window.baselineIndex || at > snapshots[*window.baselineIndex].fetchedAt)) {
            window.baselineIndex = i;
        }
    }
    if (window.baselineIndex) {
        if (const auto before = overallExperience(snapshots[*window.baselineIndex])) {
            // From 1000 to 1500 gives 500. A drop, or a current snapshot without "Overall", gives
            // 0.
            window.gained = std::max<std::int64_t>(overallExperience(current).value_or(0) - *before, 0);
        }
    }
    return window;
}

}  // namespace orvane
