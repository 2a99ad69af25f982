#pragma once

#include <span>

#include "records/content/GameGrowthTime.h"
#include "records/content/GameItem.h"
#include "records/content/GameQuest.h"
#include "records/content/GameSearchResult.h"
#include "records/goals/PlayerGoal.h"
#include "records/notes/PlayerNote.h"
#include "records/routines/PlayerRoutine.h"
#include "records/teaching/GameClueStep.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GameSlayerTask.h"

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
    // The content pack's search hits for the typed text, best first; the
    // items and bosses among them become rows.
    std::span<const GameSearchResult> contentHits;
};

}  // namespace orvane
