/*
 * Checks the logic behind the plans page without any widgets: countdown texts, the history strip,
 * the timer lookup, the routine card, and the sheets that create, edit or copy routines. Plain
 * routine values go in, and the tests compare the display values or the rebuilt routine that come
 * out. Times are passed in as fixed UTC instants, so day keys and streaks can be written out as
 * constants. The two forms follow one pattern: fill the fields, ask whether saving is allowed,
 * then build the routine.
 */
#include <gtest/gtest.h>

#include <set>

#include "features/goals/GoalTestValues.h"
#include "features/plans/EditRoutineForm.h"
#include "features/plans/NewRoutineForm.h"
#include "features/plans/RoutineCardContent.h"
#include "features/plans/RoutineHistoryStrip.h"
#include "features/plans/RoutineStepLines.h"
#include "features/plans/RoutineTemplateListing.h"
#include "features/plans/RoutineTimerLookup.h"
#include "features/plans/TimerCountdown.h"
#include "foundation/GameDay.h"

namespace orvane {
namespace {

using testing::utc;

// Without a note argument the step has no note at all, which differs from an empty one.
RoutineStep plansStep(std::string id, std::string title, bool done = false, std::optional<std::string> note = {}) {
    RoutineStep step;
    step.id = std::move(id);
    step.title = std::move(title);
    step.isDone = done;
    step.note = std::move(note);
    return step;
}

// Steps, icon, template and reset day are left unset, so a test adds just what its rule depends
// on. The id "r1" is the one the run histories and the notification set refer to.
PlayerRoutine plansRoutine(RoutineCadence cadence = RoutineCadence::daily) {
    PlayerRoutine routine;
    routine.id = "r1";
    routine.profileID = "p1";
    routine.title = "Herbs";
    routine.cadence = cadence;
    return routine;
}

TEST(PlansPageCountdown, DropsTheFractionAndSwitchesToHoursAtOneHour) {
    // Seconds are cut, not rounded: 3599.99 stays "59:59" instead of jumping to the hour form.
    // 90,061 seconds are 25 hours, 1 minute and 1 second; the second is dropped and the hours do
    // not roll over into days.
    const std::pair<double, const char*> cases[] = {
        {59.9, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3599.99, "59:59"}, {3600, "1h 00m"}, {90'061, "25h 01m"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerCountdown::text(seconds), text) << seconds;
    }
    // With half a second left the text is already "00:00", but the timer still counts as running.
    // The amber "Ready" starts at exactly zero and also covers negative values.
    EXPECT_EQ(TimerCountdown::display(0.5), (TimerCountdown::Display{"00:00", ColorToken::accentMoss, false}));
    for (const double past : {0.0, -3.0}) {
        EXPECT_EQ(TimerCountdown::display(past), (TimerCountdown::Display{"Ready", ColorToken::accentAmber, true}));
    }
}

// The strip's days whatever the player's zone: each instant is a local time
// that lies on another calendar day than its UTC day, or a day of a DST change.
TEST(PlansPageDayKeys, TwentyEightConsecutiveGameDaysEndingToday) {
    const Instant cases[] = {
        utc(2026, 3, 8, 4, 30),   // 23:30 on 7 March in America/New_York
        utc(2026, 4, 4, 13, 30),  // 00:30 on 5 April in Australia/Sydney, the night DST ends
        utc(2026, 3, 9, 3, 30),   // 23:30 on 8 March in New York, the day of the spring change
        utc(2026, 11, 1, 5, 59),  // 01:59 on 1 November in New York, inside the repeated hour
    };
    for (const Instant now : cases) {
        const auto keys = RoutineHistoryStrip::recentDayKeys(28, now);
        ASSERT_EQ(keys.size(), 28u);
        EXPECT_EQ(keys.back(), GameDay::key(now));
        // A set drops duplicates, so a size of 28 proves that no day appears twice.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 28u);
        for (std::size_t index = 1; index < keys.size(); ++index) {
            // Parsing a key, adding 24 hours and formatting it again must give the next key. That
            // holds because game days are UTC days, which have no 23 or 25 hour days.
            EXPECT_EQ(GameDay::key(*GameDay::date(keys[index - 1]) + std::chrono::hours(24)), keys[index]);
        }
    }
    EXPECT_TRUE(RoutineHistoryStrip::recentDayKeys(0, utc(2026, 3, 8)).empty());
}

TEST(PlansPageHistoryStrip, MarksCompletedRunsOnlyAndNamesTheStreakUnit) {
    auto weekly = plansRoutine(RoutineCadence::weekly);
    // The run keys below are Wednesdays one week apart, matching this reset day; the run of 1 May
    // is still the current one on Tuesday 7 May.
    weekly.weeklyResetDay = 3;
    const Instant now = utc(2024, 5, 7, 10);  // a Tuesday
    // The last field is the completion time, and the oldest run has none. The 28 days ending on 7
    // May begin on 10 April, so 17 April is inside the strip and stays unfilled because its run
    // was not completed, not because it is too old.
    const std::vector<RoutineRunHistory> runs{{"r1", "2024-05-01", utc(2024, 5, 1), utc(2024, 5, 1, 2)},
                                              {"r1", "2024-04-24", utc(2024, 4, 24), utc(2024, 4, 24, 2)},
                                              {"r1", "2024-04-17", utc(2024, 4, 17), std::nullopt}};
    const auto strip = RoutineHistoryStrip::make(weekly, runs, now);
    ASSERT_EQ(strip.cells.size(), 28u);
    EXPECT_EQ(strip.cells.back().dayKey, "2024-05-07");
    std::vector<std::string> filled;
    for (const auto& cell : strip.cells) {
        if (cell.completed) {
            filled.push_back(cell.dayKey);
        }
    }
    // Cells run from the oldest day to today, so the filled days come out in the reverse order of
    // the runs.
    EXPECT_EQ(filled, (std::vector<std::string>{"2024-04-24", "2024-05-01"}));
    EXPECT_EQ(strip.streakText, "2 week streak");

    auto daily = plansRoutine();
    const std::vector<RoutineRunHistory> dailyRuns{{"r1", "2024-05-07", now, now}};
    EXPECT_EQ(RoutineHistoryStrip::make(daily, dailyRuns, now).streakText, "1 day streak");
    // A manual routine has no period to count in, so even a completed run gives no streak text.
    EXPECT_EQ(RoutineHistoryStrip::make(plansRoutine(RoutineCadence::manual), dailyRuns, now).streakText, std::nullopt);
}

TEST(RoutineCardTimerLookup, OnlyAVerifiedSizedGrowthTimeOfTheTemplatesKindStarts) {
    // The lookup goes from the routine's templateSlug to the template, from its timerKind to the
    // growth time, and a gap at any point means no timer.
    GameRoutineTemplate herbTemplate;
    herbTemplate.slug = "herb-run";
    herbTemplate.timerKind = "herb";
    GameRoutineTemplate noKind;
    noKind.slug = "dailies";
    const GameGrowthTime herb{"herb", "Herb run", 80, true, ""};
    struct Case {
        const char* name;
        std::optional<std::string> slug;
        std::vector<GameGrowthTime> times;
        bool starts;
        const char* label;
    };
    // The label needs only a growth time of the right kind, while starting also needs it verified
    // and with minutes. So the unverified case still reads "Herb run" but cannot start, and
    // "routine" appears when no growth time was found.
    const Case cases[] = {
        {"no template named", std::nullopt, {herb}, false, "routine"},
        {"template missing", std::string("gone"), {herb}, false, "routine"},
        {"template without a timer kind", std::string("dailies"), {herb}, false, "routine"},
        {"no growth time of the kind", std::string("herb-run"), {}, false, "routine"},
        {"unverified", std::string("herb-run"), {{"herb", "Herb run", 80, false, ""}}, false, "Herb run"},
        {"no minutes", std::string("herb-run"), {{"herb", "Herb run", std::nullopt, true, ""}}, false, "Herb run"},
        {"verified with minutes", std::string("herb-run"), {herb}, true, "Herb run"},
    };
    for (const auto& c : cases) {
        auto routine = plansRoutine();
        routine.templateSlug = c.slug;
        const std::vector<GameRoutineTemplate> templates{herbTemplate, noKind};
        EXPECT_EQ(RoutineTimerLookup::canStartTimer(routine, templates, c.times), c.starts) << c.name;
        EXPECT_EQ(RoutineTimerLookup::timerLabel(routine, templates, c.times), c.label) << c.name;
    }
}

TEST(RoutineCardContentRules, CadenceToggleProgressAndSurface) {
    auto manual = plansRoutine(RoutineCadence::manual);
    // The empty lists stand for no templates, no growth times and no routine with its reset
    // notification on. Without steps the progress reads "0 / 0", and the missing icon becomes the
    // check mark.
    auto content = RoutineCardContent::make(manual, {}, {}, {}, OrvaneNotificationPermission::allowed);
    EXPECT_EQ(content.cadenceTitle, "Manual");
    EXPECT_EQ(content.resetToggleTitle, std::nullopt);
    EXPECT_EQ(content.progressText, "0 / 0");
    EXPECT_EQ(content.icon, "\u2611\uFE0F");
    EXPECT_EQ(content.permissionNote, std::nullopt);

    auto weekly = plansRoutine(RoutineCadence::weekly);
    weekly.emoji = "🌿";
    weekly.steps = {plansStep("a", "A", true), plansStep("b", "B")};
    // The fourth argument holds the ids of routines whose reset notification is on; "r1" matches
    // this one.
    content = RoutineCardContent::make(weekly, {}, {}, {"r1"}, OrvaneNotificationPermission::allowed);
    EXPECT_EQ(content.resetToggleTitle, "Notify at weekly reset");
    EXPECT_TRUE(content.resetNotificationOn);
    EXPECT_EQ(content.progressText, "1 / 2");
    EXPECT_EQ(content.progressColor, ColorToken::textSecondary);
    EXPECT_EQ(content.surfaceRole, OrvaneSurfaceRole::standard);
    EXPECT_EQ(content.icon, "🌿");
    EXPECT_EQ(content.timerButtonTitle, std::nullopt);

    auto daily = plansRoutine();
    daily.templateSlug = "herb-run";
    daily.steps = {plansStep("a", "A", true)};
    // The flag is set together with the only step's tick, so the routine counts as finished and
    // the card changes its surface and progress colour.
    daily.isCompleteForRun = true;
    GameRoutineTemplate herbTemplate;
    herbTemplate.slug = "herb-run";
    herbTemplate.timerKind = "herb";
    // With the template and a verified growth time supplied, the button takes its name from the
    // growth time. The weekly card above names no template and gets no button.
    content = RoutineCardContent::make(daily, {herbTemplate}, {{"herb", "Herb run", 80, true, ""}}, {},
                                       OrvaneNotificationPermission::allowed);
    EXPECT_EQ(content.resetToggleTitle, "Notify at daily reset");
    EXPECT_EQ(content.surfaceRole, OrvaneSurfaceRole::header);
    EXPECT_EQ(content.progressColor, ColorToken::accentMoss);
    EXPECT_EQ(content.timerButtonTitle, "Start Herb run timer");
}

TEST(RoutineCardContentRules, PermissionNoteFollowsThePermissionAndThePlatform) {
    using P = OrvaneNotificationPermission;
    const std::string unavailable = "Desktop notifications are unavailable. Timers still work inside Orvane RS.";
    const std::string firstTimer = "Start your first timer to let Orvane request notification permission.";
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::denied, false), unavailable);
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::denied, true), unavailable);
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::allowed, true), std::nullopt);
    // Linux asks for no permission, so the first-timer note never shows here.
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::notRequested, true), std::nullopt);
    // The third argument says whether the platform asks for permission and is off by default. The
    // first-timer note needs it, and the second argument must be true as well, as the next check
    // shows.
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::notRequested, true, true), firstTimer);
    EXPECT_EQ(RoutineCardContent::permissionNoteFor(P::notRequested, false, true), std::nullopt);
}

TEST(RoutineSheetLines, KeepsNonEmptyTrimmedLinesInOrder) {
    // The input splits into four lines, " a ", "", two spaces and " b"; the middle two are empty
    // after trimming and drop out.
    EXPECT_EQ(RoutineStepLines::of(" a \n\n  \n b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(RoutineStepLines::of("\t x\t\n"), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(RoutineStepLines::of(" \n\t\n").empty());
}

TEST(RoutineSheetNewForm, CreatesWithFreshIdsAndTheIconAsTyped) {
    // Creation needs a title that is not blank, a profile id and at least one step line that is
    // not blank. The checks below take away one of the three at a time.
    NewRoutineForm form;
    EXPECT_EQ(form.emoji, "\u2611\uFE0F");
    form.title = "   ";
    form.stepsText = "Seeds";
    EXPECT_FALSE(form.canCreate(std::string("p1")));
    form.title = "  Herbs ";
    EXPECT_FALSE(form.canCreate(std::nullopt));
    EXPECT_TRUE(form.canCreate(std::string("p1")));
    form.stepsText = " \n ";
    EXPECT_FALSE(form.canCreate(std::string("p1")));

    form.stepsText = " Seeds \n\n Compost";
    form.emoji = " \u2611 ";
    form.cadence = RoutineCadence::weekly;
    // The arguments are the profile, the sort position and the current instant. The run key is the
    // UTC day of that instant, for a weekly routine too.
    const auto routine = form.makeRoutine("p1", 4, utc(2026, 3, 1, 23));
    EXPECT_EQ(routine.title, "Herbs");
    // The title is trimmed but the icon is not, unlike in the edit form, which trims it on saving.
    EXPECT_EQ(routine.emoji, " \u2611 ");
    EXPECT_EQ(routine.weeklyResetDay, 3);
    EXPECT_EQ(routine.sort, 4);
    EXPECT_EQ(routine.currentRunKey, "2026-03-01");
    ASSERT_EQ(routine.steps.size(), 2u);
    EXPECT_EQ(routine.steps[1].title, "Compost");
    EXPECT_EQ(routine.steps[1].sort, 1);
    // 36 characters is the length of a UUID written with hyphens.
    EXPECT_EQ(routine.id.size(), 36u);
    EXPECT_NE(routine.steps[0].id, routine.steps[1].id);

    form.emoji.clear();
    form.cadence = RoutineCadence::daily;
    const auto plain = form.makeRoutine("p1", 0, utc(2026, 3, 1));
    // A cleared icon is stored as an empty string, which stays distinct from having no icon value.
    EXPECT_EQ(plain.emoji, std::optional<std::string>(""));
    EXPECT_EQ(plain.weeklyResetDay, std::nullopt);
}

TEST(RoutineSheetEditForm, ResetDayAndIconRules) {
    auto routine = plansRoutine(RoutineCadence::daily);
    routine.emoji = " \u2611 ";
    routine.steps = {plansStep("a", "A")};
    // Loading copies the stored icon with its spaces; they go only when makeRoutine builds the
    // result.
    EditRoutineForm form(routine);
    EXPECT_EQ(form.emoji, " \u2611 ");
    form.cadence = RoutineCadence::weekly;
    // The routine had no reset day while it was daily, so switching to weekly fills in 3. A stored
    // day, such as the 5 below, is kept.
    EXPECT_EQ(form.makeRoutine().weeklyResetDay, 3);
    EXPECT_EQ(form.makeRoutine().emoji, "\u2611");

    routine.cadence = RoutineCadence::weekly;
    routine.weeklyResetDay = 5;
    EditRoutineForm weekly(routine);
    EXPECT_EQ(weekly.makeRoutine().weeklyResetDay, 5);
    for (const auto cadence : {RoutineCadence::daily, RoutineCadence::manual}) {
        // Leaving weekly clears the reset day, so a daily or manual routine carries no leftover
        // one.
        weekly.cadence = cadence;
        EXPECT_EQ(weekly.makeRoutine().weeklyResetDay, std::nullopt);
    }

    // A missing icon is shown as the check mark in the form, but blanking the field saves an empty
    // string and does not bring the check mark back.
    routine.emoji.reset();
    EditRoutineForm noIcon(routine);
    EXPECT_EQ(noIcon.emoji, "\u2611\uFE0F");
    noIcon.emoji = "  ";
    EXPECT_EQ(noIcon.makeRoutine().emoji, std::optional<std::string>(""));
    noIcon.title = " \t";
    EXPECT_FALSE(noIcon.canSave());
}

// Each step keeps its id, notes and tick where its line went.
TEST(RoutineSheetEditForm, StepsFollowTheirLines) {
    // A and B are ticked and have different notes while C has neither, so a step matched to the
    // wrong line shows up in more than its id.
    const std::vector<RoutineStep> stored{plansStep("a", "A", true, "note a"), plansStep("b", "B", true, "note b"),
                                          plansStep("c", "C")};
    using Line = RoutineStepLines::Line;
    const auto ids = [](const std::vector<RoutineStep>& steps) {
        std::vector<std::string> out;
        for (const auto& step : steps) {
            out.push_back(step.id);
        }
        return out;
    };

    // A, B, C typed over as A, X (no ids: pasted text).
    auto steps = EditRoutineForm::matchSteps(stored, {Line{"A", {}}, Line{"X", {}}});
    // "A" finds its step by title. "X" matches nothing and takes over B, which no other line
    // claimed, with its note and tick; C is left without a line and is removed.
    EXPECT_EQ(ids(steps), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(steps[1].title, "X");
    EXPECT_EQ(steps[1].note, "note b");
    EXPECT_TRUE(steps[1].isDone);

    // A line inserted on top, the others still carrying their ids.
    steps = EditRoutineForm::matchSteps(stored, {Line{"N", {}}, Line{"A", "a"}, Line{"B", "b"}, Line{"C", "c"}});
    ASSERT_EQ(steps.size(), 4u);
    // The new step's id is random, so the expected list borrows it from the result; the checks
    // below establish that it really is a fresh step.
    EXPECT_EQ(ids(steps), (std::vector<std::string>{steps[0].id, "a", "b", "c"}));
    EXPECT_FALSE(steps[0].isDone);
    EXPECT_EQ(steps[0].note, std::nullopt);
    EXPECT_EQ(steps[0].id.size(), 36u);
    // The sort value follows the new position: A is now the second line, so it gets 1.
    EXPECT_EQ(steps[1].sort, 1);

    // The same without ids: titles find their steps.
    steps = EditRoutineForm::matchSteps(stored, {Line{"N", {}}, Line{"A", {}}, Line{"B", {}}, Line{"C", {}}});
    EXPECT_EQ(ids(steps), (std::vector<std::string>{steps[0].id, "a", "b", "c"}));

    // B's line retyped keeps B's step; a second line with the same id does not share it.
    steps = EditRoutineForm::matchSteps(stored, {Line{"A", "a"}, Line{"B2", "b"}, Line{"half", "b"}});
    // "B2" claims b first. The second line naming b falls back to c, the one step still free, so
    // no id occurs twice in the result.
    EXPECT_EQ(ids(steps), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(steps[1].title, "B2");
    EXPECT_EQ(steps[1].note, "note b");

    // Through the form: editor lines are trimmed and empties dropped first.
    auto routine = plansRoutine();
    routine.steps = stored;
    EditRoutineForm form(routine);
    EXPECT_EQ(form.editorLines.size(), 3u);
    // The emptied line still names b, but it is dropped before matching. That frees B for " X",
    // which has no id; if the empty line took part, it would hold b and X could not have it.
    form.editorLines = {Line{"  A ", "a"}, Line{"", "b"}, Line{" X", {}}};
    const auto saved = form.makeRoutine();
    EXPECT_EQ(ids(saved.steps), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(saved.steps[0].title, "A");
}

TEST(RoutineSheetTemplates, NeverListsTheCompanionAndMarksUsedSlugs) {
    GameRoutineTemplate herbs;
    herbs.slug = "herb-run";
    // Only the number of steps matters for the "6 steps" detail, so they stay default values.
    herbs.steps.resize(6);
    GameRoutineTemplate tears;
    tears.slug = "tears-of-guthix";
    tears.cadence = RoutineCadence::weekly;
    GameRoutineTemplate birds;
    birds.slug = "birdhouse-run";
    birds.emoji = "🐦";
    auto used = plansRoutine();
    used.templateSlug = "birdhouse-run";
    // The rows point into the template list, which outlives them.
    const std::vector<GameRoutineTemplate> templates{herbs, tears, birds};
    // The second argument is the player's own routines; a template counts as added when one of
    // them names its slug. Of the three templates, tears-of-guthix is left out, which makes the
    // birdhouse run row 1.
    const auto rows = RoutineTemplateListing::rows(templates, {used});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].routineTemplate->slug, "herb-run");
    EXPECT_EQ(rows[0].detail, "6 steps \u00B7 Daily");
    EXPECT_EQ(rows[0].icon, "\u2611\uFE0F");
    EXPECT_FALSE(rows[0].isAdded);
    EXPECT_TRUE(rows[1].isAdded);
    EXPECT_EQ(rows[1].icon, "🐦");
}

}  // namespace
}  // namespace orvane
