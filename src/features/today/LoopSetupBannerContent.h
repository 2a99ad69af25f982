#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/goals/PlayerGoal.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What the loop setup banner shows: which core routines are still missing,
// whether an active goal exists, and the sentence that says so.
struct LoopSetupBannerContent {
    // The template slugs of the core loop, in the order the banner checks them.
    static constexpr std::array<std::string_view, 4> coreLoopSlugs{"herb-run", "birdhouse-run", "dailies",
                                                                   "tears-of-guthix"};
    static constexpr std::string_view title = "Set up your real loop";
    static constexpr std::string_view installTitle = "Add core routines";
    static constexpr std::string_view goalTitle = "Choose a goal";

    // Core slugs no routine was made from, in `coreLoopSlugs` order.
    std::vector<std::string> missingRoutines;
    bool hasGoal = false;

    static LoopSetupBannerContent make(const std::vector<PlayerRoutine>& routines,
                                       const std::vector<PlayerGoal>& goals);
    static std::vector<std::string> missingCoreRoutines(const std::vector<PlayerRoutine>& routines);

    // Hidden once every core routine exists and a goal is active.
    bool isVisible() const { return !missingRoutines.empty() || !hasGoal; }
    bool showsInstall() const { return !missingRoutines.empty(); }
    bool showsChooseGoal() const { return !hasGoal; }
    // The sentences that apply, joined by "; " and ended by "."; empty when hidden.
    std::string detail() const;

    friend bool operator==(const LoopSetupBannerContent&, const LoopSetupBannerContent&) = default;
};

}  // namespace orvane
