/*
 * Checks the text and visibility rules of the loop setup banner, the figures on the tonight sheet,
 * and the translation of a list drag into a move. Each part builds plain values in memory, calls
 * one content type and compares its results, so no state passes between tests. Small builders fill
 * in only the fields a case depends on, and the tables name each case for the failure trace.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/today/LoopSetupBannerContent.h"
#include "features/today/PinnedNotesDragMove.h"
#include "features/today/TonightSessionSheetContent.h"

namespace orvane {
namespace {

// One slug serves as id, title and template slug, but the banner matches on the template slug, as
// the case without a template shows.
PlayerRoutine planningRoutineFrom(const std::string& slug) {
    PlayerRoutine routine;
    routine.id = "r-" + slug;
    routine.title = slug;
    routine.templateSlug = slug;
    return routine;
}

PlayerGoal planningGoalIn(GoalState state) {
    PlayerGoal goal;
    goal.id = "g";
    goal.title = "Goal";
    goal.state = state;
    return goal;
}

// The banner is visible in these cases exactly when at least one of the two actions, install or
// choose goal, is offered.
struct BannerCase {
    const char* name;
    std::vector<std::string> slugs;
    std::vector<GoalState> goals;
    bool visible;
    std::string detail;
    bool install;
    bool chooseGoal;
};

TEST(LoopSetupBannerContent, FollowsTheMissingRoutinesAndTheActiveGoal) {
    // The sentence has no closing mark because a case ends it with a full stop or continues it
    // with the goal part. It names all four routines even when only one is missing, as in "no
    // weekly".
    const std::string routinesSentence = "Add Herb Run, Birdhouse Run, Dailies, and weekly Tears of Guthix";
    const std::vector<BannerCase> cases{
        {"complete",
         {"herb-run", "birdhouse-run", "dailies", "tears-of-guthix"},
         {GoalState::active},
         false,
         "",
         false,
         false},
        {"no weekly",
         {"herb-run", "birdhouse-run", "dailies"},
         {GoalState::active},
         true,
         routinesSentence + ".",
         true,
         false},
        {"only paused and completed goals",
         {"tears-of-guthix", "dailies", "birdhouse-run", "herb-run"},
         {GoalState::paused, GoalState::completed},
         true,
         "choose at least one goal.",
         false,
         true},
        {"new profile", {}, {}, true, routinesSentence + "; choose at least one goal.", true, true},
        // A routine without a template, or from another one, counts for nothing.
        {"other templates",
         {"", "zulrah"},
         {GoalState::archived, GoalState::active},
         true,
         routinesSentence + ".",
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlayerRoutine> routines;
        for (const auto& slug : c.slugs) {
            routines.push_back(planningRoutineFrom(slug));
            if (slug.empty()) {
                // An empty slug in the table means no template at all, so the optional is cleared
                // instead of holding an empty string.
                routines.back().templateSlug.reset();
            }
        }
        std::vector<PlayerGoal> goals;
        for (const auto state : c.goals) {
            goals.push_back(planningGoalIn(state));
        }
        const auto content = LoopSetupBannerContent::make(routines, goals);
        EXPECT_EQ(content.isVisible(), c.visible);
        EXPECT_EQ(content.detail(), c.detail);
        EXPECT_EQ(content.showsInstall(), c.install);
        EXPECT_EQ(content.showsChooseGoal(), c.chooseGoal);
    }
}

TEST(LoopSetupBannerContent, ListsTheMissingSlugsInLoopOrder) {
    // The input order is dailies, then herb-run, so the expected order cannot come from the
    // arguments.
    const auto missing =
        LoopSetupBannerContent::missingCoreRoutines({planningRoutineFrom("dailies"), planningRoutineFrom("herb-run")});
    EXPECT_EQ(missing, (std::vector<std::string>{"birdhouse-run", "tears-of-guthix"}));
}

// The id comes from the minutes, so the three 15-minute entries below share one id and still count
// as three.
TonightSuggestion sheetSuggestion(std::int64_t minutes) {
    return {"routine:" + std::to_string(minutes), TonightSuggestionKind::routine, "Run", "Because.", minutes};
}

TEST(TonightSessionSheetContent, CountsPlannedAndBufferMinutes) {
    // 3 x 15 = 45 planned minutes, which leaves 60 - 45 = 15 as buffer.
    TonightSessionSheetContent content{60, {sheetSuggestion(15), sheetSuggestion(15), sheetSuggestion(15)}};
    EXPECT_EQ(content.title(), "Tonight I have 60 minutes");
    EXPECT_EQ(content.plannedLine(), "45m planned \u00B7 15m buffer");
    EXPECT_EQ(content.countDetail(), "3 of 3");

    // The buffer never goes below 0, even for a plan larger than its window.
    content = {15, {sheetSuggestion(25)}};
    EXPECT_EQ(content.bufferMinutes(), 0);
    EXPECT_EQ(content.plannedLine(), "25m planned \u00B7 0m buffer");

    // An empty plan has no planned line at all, while the count is still shown.
    content = {15, {}};
    EXPECT_EQ(content.plannedLine(), std::nullopt);
    EXPECT_EQ(content.countDetail(), "0 of 3");
}

// The destination is a gap between rows, counted before the move. With 3 rows, 0 to 3 are valid
// and 3 means below the last row. Row 1 dropped at gap 1 or 2 stays where it is, so no move
// results.
struct DragCase {
    const char* name;
    int source;
    int count;
    int destination;
    int rows;
    std::optional<PinnedNotesDragMove> expected;
};

TEST(TodayPinnedNotesDragMove, TurnsAListMoveIntoOffsetsAndADestination) {
    const std::vector<DragCase> cases{
        {"first below the third", 0, 1, 3, 3, PinnedNotesDragMove{{0}, 3}},
        {"third to the top", 2, 1, 0, 3, PinnedNotesDragMove{{2}, 0}},
        {"two rows down", 0, 2, 3, 3, PinnedNotesDragMove{{0, 1}, 3}},
        {"onto its own place", 1, 1, 1, 3, std::nullopt},
        {"just below itself", 1, 1, 2, 3, std::nullopt},
        {"source outside", 3, 1, 0, 3, std::nullopt},
        {"destination outside", 0, 1, 4, 3, std::nullopt},
        {"no rows", 0, 0, 2, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PinnedNotesDragMove::fromListMove(c.source, c.count, c.destination, c.rows), c.expected);
    }
}

}  // namespace
}  // namespace orvane
