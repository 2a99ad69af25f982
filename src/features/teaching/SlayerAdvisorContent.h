#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/teaching/SlayerGoalDimension.h"
#include "features/teaching/SlayerTaskRecommendation.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/teaching/GameSlayerMaster.h"
#include "records/teaching/GameSlayerTask.h"

namespace orvane {

// One entry of a picker: what it stores and what it reads.
struct SlayerAdvisorOption {
    std::string value;
    std::string label;

    bool operator==(const SlayerAdvisorOption&) const = default;
};

// The slayer section's choices, as the player left them.
struct SlayerAdvisorChoices {
    static constexpr std::string_view automaticGoal = "automatic";

    std::string masterSlug = "duradel";
    std::string selectedGoalID = std::string(automaticGoal);
    std::optional<SlayerGoalDimension> manualDimension;
};

// What the slayer section shows, without widgets.
class SlayerAdvisorContent {
public:
    static constexpr std::string_view note =
        "Editorial scores rank eligible tasks; game assignment weight is shown only as context.";

    // "automatic": the first active goal; otherwise the goal with that id, whatever its state.
    static std::optional<PlayerGoal> selectedGoal(const std::vector<PlayerGoal>& goals, const std::string& goalID);
    // The first "Slayer" skill's level; none without a snapshot or that skill.
    static std::optional<std::int64_t> slayerLevel(const std::optional<HiscoreSnapshot>& snapshot);
    // "Slayer N", or "Slayer level unknown".
    static std::string headerDetail(std::optional<std::int64_t> level);
    // On appearance: the current slug when a master has it or there are no
    // masters, else the first master's.
    static std::string masterOnAppearance(const std::vector<GameSlayerMaster>& masters, const std::string& current);

    static std::vector<SlayerAdvisorOption> masterOptions(const std::vector<GameSlayerMaster>& masters);
    // "Active goal" first, then the active goals in the model's order.
    static std::vector<SlayerAdvisorOption> goalOptions(const std::vector<PlayerGoal>& goals);
    // "From goal · <goal's dimension>" (no value), then each dimension.
    static std::string fromGoalLabel(const std::optional<PlayerGoal>& goal);
    static std::vector<SlayerGoalDimension> dimensions();

    static SlayerGoalDimension effectiveDimension(const SlayerAdvisorChoices& choices,
                                                  const std::optional<PlayerGoal>& goal);
    // With the level unknown no task is held back for it: each row names its requirement.
    static std::vector<SlayerTaskRecommendation> recommendations(const std::vector<GameSlayerTask>& tasks,
                                                                 const std::vector<PlayerGoal>& goals,
                                                                 const std::optional<HiscoreSnapshot>& snapshot,
                                                                 const SlayerAdvisorChoices& choices);
    // "Requires Slayer 72 · task weight 7".
    static std::string requirementLine(const SlayerTaskRecommendation& recommendation);
};

}  // namespace orvane
