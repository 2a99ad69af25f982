#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/DpsCompareLane.h"
#include "features/dps/DpsLaneMetrics.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsMetricDelta.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// The compare view without widgets: lanes A and C, the shared target and
// the focused lane, with lane B borrowed from the calculator root so it
// outlives the view. Figures are derived afresh on every call.
class DpsComparePresenter {
public:
    // One evaluation of every lane: three engine runs over one item map.
    struct Scores {
        std::array<std::optional<DpsLaneMetrics>, 3> metrics;

        const std::optional<DpsLaneMetrics>& of(DpsCompareLane lane) const {
            return metrics[static_cast<std::size_t>(lane)];
        }
        // The lane minus lane A when both have figures; never for lane A itself.
        std::optional<DpsMetricDelta> deltaVersusA(DpsCompareLane lane) const;
    };

    static constexpr int laneCFromWidth = 1100;
    static constexpr int collapsedUpToWidth = 360;

    DpsComparePresenter(DpsCalculatorScreenModel& model, DpsLaneState& laneB);

    // The first call once the combat stats are read picks the first target
    // when none is chosen and fills every lane whose loadout is empty; calls
    // before it and after it do nothing.
    void seedIfNeeded();
    bool didSeed() const { return didSeed_; }

    const DpsLaneState& lane(DpsCompareLane lane) const;
    void setLane(DpsCompareLane lane, const DpsLaneState& value);
    const std::string& selectedBossSlug() const { return selectedSlug_; }
    void setSelectedBossSlug(std::string slug) { selectedSlug_ = std::move(slug); }
    DpsCompareLane focusedLane() const { return focused_; }
    void setFocusedLane(DpsCompareLane lane) { focused_ = lane; }

    // "" first, then every monster's slug.
    std::vector<std::string> targetOptions() const;
    std::string bossLabel(const std::string& slug) const;
    // A lane has no figures without a target or a weapon the engine can use.
    Scores scores() const;
    std::optional<DpsLaneMetrics> metrics(DpsCompareLane lane) const { return scores().of(lane); }
    std::optional<DpsMetricDelta> deltaVersusA(DpsCompareLane lane) const { return scores().deltaVersusA(lane); }

    // Whole lanes are replaced; they share nothing afterwards.
    void swapAB();
    void copy(DpsCompareLane from, DpsCompareLane to);

    static bool showsLaneC(int width) { return width >= laneCFromWidth; }
    static bool isCollapsed(int width) { return width <= collapsedUpToWidth; }

    // Fills an empty loadout from the worn items by the slot their stats
    // name (a later item of a slot wins), else the fallback weapon. False
    // for a lane that already had a loadout.
    static bool seedLane(DpsLaneState& lane, const std::vector<GearSnapshotItem>& worn,
                         const std::vector<GameItemStats>& itemStats);

private:
    DpsLaneState& mutableLane(DpsCompareLane lane);

    DpsCalculatorScreenModel& model_;
    DpsLaneState laneA_;
    DpsLaneState& laneB_;
    DpsLaneState laneC_;
    std::string selectedSlug_;
    DpsCompareLane focused_ = DpsCompareLane::a;
    bool didSeed_ = false;
};

}  // namespace orvane
