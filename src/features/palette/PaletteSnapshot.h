#pragma once

#include <span>

#include "features/teaching/GameClueStep.h"
#include "features/teaching/GameGuide.h"
#include "features/teaching/GameSlayerTask.h"
#include "storage/content/GameGrowthTime.h"
#include "storage/content/GameItem.h"
#include "storage/content/GameQuest.h"
#include "storage/content/PlayerNote.h"
#include "storage/player/PlayerGoal.h"
#include "storage/player/PlayerRoutine.h"

namespace orvane {

// Read-only views of the model's lists the palette builds its rows from;
// valid only while the model does not change them.
struct PaletteSnapshot {
    std::span<const PlayerRoutine> routines;
    std::span<const GameGrowthTime> growthTimes;
    std::span<const GameQuest> quests;
    std::span<const PlayerGoal> goals;
    std::span<const PlayerNote> notes;
    std::span<const GameItem> items;
    std::span<const GameClueStep> clueSteps;
    std::span<const GameGuide> guides;
    std::span<const GameSlayerTask> slayerTasks;
};

}  // namespace orvane
