/*
 * Checks routines, goals, timers and notification switches through the application model, over a
 * real SQLite store in a temporary data folder. The store can be told to fail chosen calls and
 * counts its reads, and the scheduler notes each request with the number of routine reads done by
 * then. With the two a test can tell what was stored, what was reported as the companion issue,
 * and what happened before or after a reload. Tests that write straight to the store call reload()
 * before they look at the model's lists; the last test instead lets live observation find the
 * write.
 */
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/GameDay.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// The real store with counted reads and writes that can be made to fail.
class PlanningStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;

    // A call name ("createGoal"), or "setSettingValue " + key, or
    // "setGoalState " + goal id.
    void failOn(std::string call) {
        // The set is filled by the test and read by store calls that may run on another thread, so
        // every access takes the lock.
        std::lock_guard lock(mutex_);
        failing_.insert(std::move(call));
    }
    void heal() {
        std::lock_guard lock(mutex_);
        failing_.clear();
    }

    PlayerGoal createGoal(const PlayerGoal& goal) override {
        // Checked before the real call, so a refused goal is never written. The other failing
        // overrides follow the same order.
        check("createGoal");
        return SQLitePlayerDatabase::createGoal(goal);
    }
    std::vector<PlayerGoal> fetchGoals(const std::string& profileID) override {
        ++goalReads;
        return SQLitePlayerDatabase::fetchGoals(profileID);
    }
    void setGoalState(const std::string& id, GoalState state, const std::optional<Instant>& completedAt) override {
        check("setGoalState " + id);
        SQLitePlayerDatabase::setGoalState(id, state, completedAt);
    }
    void setGoalMilestoneDone(const std::string& goalID, const std::string& milestoneID) override {
        // Counted so a test can show that no milestone write took place at all.
        ++milestoneTicks;
        SQLitePlayerDatabase::setGoalMilestoneDone(goalID, milestoneID);
    }
    PlayerRoutine createRoutine(const PlayerRoutine& routine) override {
        check("createRoutine");
        return SQLitePlayerDatabase::createRoutine(routine);
    }
    std::vector<PlayerRoutine> fetchRoutines(const std::string& profileID, const std::string& runDate) override {
        ++routineReads;
        return SQLitePlayerDatabase::fetchRoutines(profileID, runDate);
    }
    GrowTimer createGrowTimer(const GrowTimer& timer) override {
        check("createGrowTimer");
        return SQLitePlayerDatabase::createGrowTimer(timer);
    }
    void dismissGrowTimer(const std::string& id) override {
        check("dismissGrowTimer");
        SQLitePlayerDatabase::dismissGrowTimer(id);
    }
    void setSettingValue(const std::string& value, const std::string& key) override {
        check("setSettingValue " + key);
        SQLitePlayerDatabase::setSettingValue(value, key);
    }

    // The completed reloads: each reads the routines once.
    std::atomic<int> routineReads{0};
    // A reload that completes a goal reads the goals a second time, so this count can grow faster
    // than that of the routines.
    std::atomic<int> goalReads{0};
    std::atomic<int> milestoneTicks{0};

private:
    // The call must match an entry exactly, so failing "setGoalState first" leaves other goals
    // alone. Tests expect the message word for word as the companion issue.
    void check(const std::string& call) {
        std::lock_guard lock(mutex_);
        if (failing_.contains(call)) {
            throw std::runtime_error("disk full in " + call);
        }
    }

    std::mutex mutex_;
    std::set<std::string> failing_;
};

// Records each request with the number of routine reads the store had done
// by then, so a test can tell what happened before a reload.
class PlanningScheduler final : public TimerNotificationScheduling {
public:
    struct Call {
        std::string what;
        // Equal to the count taken before an action when the request came ahead of that action's
        // reload.
        int routineReadsBefore = 0;
        NotificationPreferences preferences;
    };

    // Until this is called, requests are noted with zero reads.
    void attach(const std::shared_ptr<PlanningStore>& store) { store_ = store; }

    OrvaneNotificationPermission permission() override { return answer; }
    OrvaneNotificationPermission schedule(const GrowTimer& timer, const NotificationPreferences& preferences) override {
        note("schedule " + timer.id, preferences);
        return answer;
    }
    // A cancel carries no preferences, so default ones are noted.
    void cancelTimer(const std::string& id) override { note("cancel " + id, {}); }
    void setResetNotification(const std::string& routineID, const std::string&, RoutineCadence,
                              std::optional<std::int64_t>, bool enabled,
                              const NotificationPreferences& preferences) override {
        note("reset " + routineID + (enabled ? " on" : " off"), preferences);
    }
    // Not noted, so a missed-reset notice does not show up in the lists that tests compare.
    void postMissedResetNotification(const std::string&, const std::string&, RoutineCadence,
                                     const NotificationPreferences&) override {}
    void postImmediateNotification(const std::string&, const std::string&, const NotificationPreferences&) override {}

    std::vector<std::string> whats() const {
        std::vector<std::string> list;
        for (const auto& call : calls) {
            list.push_back(call.what);
        }
        return list;
    }

    // The answer to both a permission query and a schedule request. Tests change it to play a user
    // who refuses.
    OrvaneNotificationPermission answer = OrvaneNotificationPermission::allowed;
    std::vector<Call> calls;

private:
    void note(std::string what, NotificationPreferences preferences) {
        // The store may be gone or not attached yet; the request is then noted with zero reads
        // instead of failing.
        const auto store = store_.lock();
        calls.push_back({std::move(what), store ? store->routineReads.load() : 0, preferences});
    }
    // Held weakly, so the scheduler does not keep the database open after its owners let go.
    std::weak_ptr<PlanningStore> store_;
};

RoutineStep routineStep(std::string id, std::int64_t sort) {
    RoutineStep step;
    step.id = std::move(id);
    step.title = "Step " + step.id;
    step.sort = sort;
    return step;
}

GameGoalTemplate goalTemplateOf(std::string slug) {
    GameGoalTemplate made;
    made.slug = slug;
    made.name = "Template " + slug;
    return made;
}

GameDrop drop(std::string bossSlug, std::string itemName) {
    // Counts on across calls, so drops made anywhere in the run have different ids.
    static int next = 0;
    GameDrop made;
    made.id = std::to_string(++next);
    made.bossSlug = std::move(bossSlug);
    made.itemName = std::move(itemName);
    return made;
}

// Daily and without a timer kind; a template that should start a timer gets its kind from the
// caller.
GameRoutineTemplate routineTemplate(std::string slug, std::vector<GameRoutineTemplateStep> steps = {}) {
    GameRoutineTemplate made;
    made.slug = slug;
    made.title = "Title of " + slug;
    made.cadence = RoutineCadence::daily;
    made.steps = std::move(steps);
    return made;
}

// The four templates of the core loop in the order it adds them. Only herb-run names a timer kind,
// which links it to the "herb" growth time set up in the fixture.
std::vector<GameRoutineTemplate> coreTemplates() {
    auto herbs = routineTemplate("herb-run");
    herbs.timerKind = "herb";
    return {herbs, routineTemplate("birdhouse-run"), routineTemplate("dailies"), routineTemplate("tears-of-guthix")};
}

GameGoalTemplateMilestone templateMilestone(std::string id, GoalTemplateMilestoneRequirements requirements) {
    GameGoalTemplateMilestone milestone;
    milestone.id = std::move(id);
    milestone.title = "Milestone " + milestone.id;
    milestone.requirements = std::move(requirements);
    return milestone;
}

// The requirement is met when the snapshot's Attack level reaches this level: 60 meets 40 but not
// 70.
GoalTemplateMilestoneRequirements needsAttack(std::int64_t level) {
    GoalTemplateMilestoneRequirements requirements;
    requirements.skills["Attack"] = level;
    return requirements;
}

// One skill and one activity are all it holds, so a requirement or kill count for anything else
// finds no entry.
HiscoreSnapshot snapshotWith(std::int64_t attackLevel, std::int64_t zulrahKills) {
    HiscoreSnapshot snapshot;
    snapshot.id = "s1";
    snapshot.fetchedAt = DevAppModelHarness::startTime();
    snapshot.skills = {{.name = "Attack", .rank = 1, .level = attackLevel, .xp = 1'000'000}};
    snapshot.activities = {{.name = "Zulrah", .rank = 1, .score = zulrahKills}};
    return snapshot;
}

// A model over the counting store and the recording scheduler, with one
// active profile and no hiscores.
class DevAppModelPlanning : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be in place before the model is built, since the model opens its store through
        // it. The test keeps the same store object to count reads and inject failures.
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            store = std::make_shared<PlanningStore>(harness.dataFolder() / "player.db",
                                                    harness.dataFolder() / "Backups", now);
            return store;
        };
        auto collaborators = harness.collaborators();
        // Replaced before the collaborators are moved into the model, so that notice requests
        // reach the recorder.
        collaborators.notificationScheduler = scheduler;
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        if (withProfile) {
            // Answers the hiscore request that creating the profile leads to, which leaves the
            // model without a snapshot.
            harness.transport->script(HTTPTransportResponse("", 404, {}));
            harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
            profileID = model->activeProfileID().value_or("");
            // A fatal check, because everything built below would otherwise carry an empty profile
            // id.
            ASSERT_FALSE(profileID.empty());
        }
        model->routineTemplates.set(coreTemplates());
        // Only "herb" has both a length and a verified mark; the other two lack one of them each.
        model->growthTimes.set(
            {{.kind = "herb", .label = "Herb run", .minutes = 80, .isVerified = true, .wikiURL = ""},
             {.kind = "unsized", .label = "Unsized", .minutes = std::nullopt, .isVerified = true, .wikiURL = ""},
             {.kind = "guessed", .label = "Guessed", .minutes = 60, .isVerified = false, .wikiURL = ""}});
        // Attached and cleared last, so a test sees neither the requests nor the counts of the
        // setup in its call list.
        scheduler->attach(store);
        scheduler->calls.clear();
    }

    // Only builds the record; the caller stores it. The default step id "a" suits a test with one
    // routine, while several routines need step ids of their own.
    PlayerRoutine storedRoutine(std::string id, std::vector<std::string> stepIDs = {"a"}, bool archived = false) {
        PlayerRoutine routine;
        routine.id = std::move(id);
        routine.profileID = profileID;
        routine.title = "Routine " + routine.id;
        routine.cadence = RoutineCadence::daily;
        routine.isArchived = archived;
        std::int64_t sort = 0;
        // This id is a step's and hides the parameter, which was already moved into the routine.
        // Steps are numbered from 1.
        for (auto& id : stepIDs) {
            routine.steps.push_back(routineStep(std::move(id), ++sort));
        }
        return routine;
    }

    // Only builds the record. The creation time is the harness start, so a completion time that
    // differs must come from the moving clock.
    PlayerGoal storedGoal(std::string id, GoalType type, GoalState state, std::vector<GoalMilestone> milestones = {}) {
        PlayerGoal goal;
        goal.id = std::move(id);
        goal.profileID = profileID;
        goal.type = type;
        goal.title = "Goal " + goal.id;
        goal.state = state;
        goal.createdAt = DevAppModelHarness::startTime();
        goal.milestones = std::move(milestones);
        return goal;
    }

    // Uses the activity that snapshotWith() fills, so the two numbers decide alone whether the
    // target is reached.
    PlayerGoal killGoal(std::string id, std::int64_t kills, GoalState state = GoalState::active) {
        auto goal = storedGoal(std::move(id), GoalType::bossKC, state);
        goal.target.activity = "Zulrah";
        goal.target.kc = kills;
        return goal;
    }

    // Refers into the model's own list, so look the goal up again after a reload. A missing id
    // throws, which fails the test with its name.
    const PlayerGoal& goal(const std::string& id) const {
        const auto& list = model->goals();
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& g) { return g.id == id; });
        if (found == list.end()) {
            throw std::runtime_error("no goal " + id);
        }
        return *found;
    }

    // Returns a copy, which stays usable when the model reloads its list.
    PlayerRoutine routine(const std::string& id) const {
        for (const auto& loaded : model->routines()) {
            if (loaded.id == id) {
                return loaded;
            }
        }
        throw std::runtime_error("no routine " + id);
    }

    std::vector<std::string> routineSlugs() const {
        std::vector<std::string> slugs;
        for (const auto& routine : model->routines()) {
            // Gives text such as "herb-run@0", so one comparison checks slug, sort value and
            // order. A routine without a template shows as "-".
            slugs.push_back(routine.templateSlug.value_or("-") + "@" + std::to_string(routine.sort));
        }
        return slugs;
    }

    void reload() { harness.run(model->reloadCompanionData(profileID)); }

    // SetUp() reads this, so a derived fixture must change it before calling the base version.
    bool withProfile = true;
    // Members are destroyed in reverse order, so the model goes before the scheduler, the store
    // and the harness it works with.
    DevAppModelHarness harness;
    std::shared_ptr<PlanningStore> store;
    std::shared_ptr<PlanningScheduler> scheduler = std::make_shared<PlanningScheduler>();
    std::unique_ptr<DevAppModel> model;
    std::string profileID;
};

// --- Routines ---

TEST_F(DevAppModelPlanning, CoreLoopAddsTheFourRoutinesInOrder) {
    harness.run(model->addCoreLoopRoutines());
    // The sort values follow the order of adding, starting at 0 with no routines present.
    EXPECT_EQ(routineSlugs(),
              (std::vector<std::string>{"herb-run@0", "birdhouse-run@1", "dailies@2", "tears-of-guthix@3"}));
    EXPECT_FALSE(model->companionIssue().has_value());

    // A second walk finds every slug present.
    harness.run(model->addCoreLoopRoutines());
    EXPECT_EQ(model->routines().size(), 4u);
}

TEST_F(DevAppModelPlanning, CoreLoopBringsBackADeletedTearsOfGuthix) {
    harness.run(model->addCoreLoopRoutines());
    const auto& added = model->routines();
    const auto tears =
        std::find_if(added.begin(), added.end(), [](const auto& r) { return r.templateSlug == "tears-of-guthix"; });
    ASSERT_NE(tears, added.end());
    // Removes the last of the four, so the next walk has one gap to fill and gives it sort 3
    // again.
    harness.run(model->deleteRoutine(tears->id));
    ASSERT_EQ(model->routines().size(), 3u);

    harness.run(model->addCoreLoopRoutines());
    EXPECT_EQ(routineSlugs(),
              (std::vector<std::string>{"herb-run@0", "birdhouse-run@1", "dailies@2", "tears-of-guthix@3"}));
    EXPECT_FALSE(model->companionIssue().has_value());
}

TEST_F(DevAppModelPlanning, CoreLoopStopsAtAMissingTemplate) {
    auto templates = coreTemplates();
    // The second of the four is taken out, so one routine is added before the gap and the two
    // after it are not reached.
    std::erase_if(templates, [](const auto& t) { return t.slug == "birdhouse-run"; });
    model->routineTemplates.set(templates);
    harness.run(model->addCoreLoopRoutines());
    EXPECT_EQ(routineSlugs(), (std::vector<std::string>{"herb-run@0"}));
    EXPECT_EQ(model->companionIssue(), "The bundled birdhouse-run routine template is unavailable.");
}

TEST_F(DevAppModelPlanning, CoreLoopCountsOnlyLoadedRoutines) {
    // Step ids are unique across all routines of the store.
    auto archived = storedRoutine("old-herbs", {"old-a"}, true);
    archived.templateSlug = "herb-run";
    auto herbs = storedRoutine("herbs", {"herbs-a"});
    herbs.templateSlug = "herb-run";
    herbs.sort = 0;
    // Only the archived routine is stored for now; the other waits for the second half.
    store->createRoutine(archived);
    reload();
    harness.run(model->addCoreLoopRoutines());
    // The archived herb run is not loaded, so a new one is added.
    EXPECT_EQ(routineSlugs(),
              (std::vector<std::string>{"herb-run@0", "birdhouse-run@1", "dailies@2", "tears-of-guthix@3"}));

    // A loaded one is kept and not duplicated.
    harness.run(model->deleteRoutine(model->routines()[0].id));
    // The first deletion reloads the list, so index 0 is now the next routine. Herb run and
    // birdhouse run are both gone after this.
    harness.run(model->deleteRoutine(model->routines()[0].id));
    store->createRoutine(herbs);
    reload();
    harness.run(model->addCoreLoopRoutines());
    const auto& list = model->routines();
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& r) { return r.templateSlug == "herb-run"; }), 1);
    // Dailies and tears remain, the stored herb run is kept, and the walk adds only the birdhouse
    // run.
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(DevAppModelPlanning, TemplateStepsCarryTheirRequirementNote) {
    GameRoutineTemplateStep withRequirement{.templateSlug = "birdhouse-run",
                                            .sort = 1,
                                            .title = "Gather",
                                            .note = "Four birdhouses.",
                                            .itemsNote = "Seeds",
                                            .locationHint = "Fossil Island",
                                            .requirementNote = "Bone Voyage"};
    GameRoutineTemplateStep plain{.templateSlug = "birdhouse-run",
                                  .sort = 2,
                                  .title = "Check",
                                  .note = "",
                                  .itemsNote = std::nullopt,
                                  .locationHint = std::nullopt,
                                  .requirementNote = std::nullopt};
    // Adding a template turns its steps into routine steps. One step has every optional text and
    // the other none, which covers both ways of building the note.
    harness.run(model->addRoutine(routineTemplate("birdhouse-run", {withRequirement, plain})));
    ASSERT_EQ(model->routines().size(), 1u);
    const auto& routine = model->routines()[0];
    EXPECT_EQ(routine.title, "Title of birdhouse-run");
    ASSERT_EQ(routine.steps.size(), 2u);
    // The requirement is appended to the note behind a middle dot.
    EXPECT_EQ(routine.steps[0].note, "Four birdhouses. \u00B7 Requirement: Bone Voyage");
    EXPECT_EQ(routine.steps[0].itemsNote, "Seeds");
    EXPECT_EQ(routine.steps[0].locationHint, "Fossil Island");
    EXPECT_EQ(routine.steps[1].note, "");
    EXPECT_NE(routine.steps[0].id, routine.steps[1].id);
    // Template steps have no id of their own, so each gets a new one; 36 characters is the length
    // of a UUID in text form.
    EXPECT_EQ(routine.steps[0].id.size(), 36u);
}

TEST_F(DevAppModelPlanning, ATemplateRoutineIsSortedLast) {
    for (int i = 0; i < 5; ++i) {
        // Each routine gets its own step id, since the store does not accept one twice.
        auto routine = storedRoutine("r" + std::to_string(i), {"step-" + std::to_string(i)});
        routine.sort = i;
        store->createRoutine(routine);
    }
    reload();
    harness.run(model->addRoutine(routineTemplate("herb-run")));
    EXPECT_EQ(model->routines().back().templateSlug, "herb-run");
    // The loaded routines use 0 to 4, so the new one takes 5.
    EXPECT_EQ(model->routines().back().sort, 5);
}

TEST_F(DevAppModelPlanning, DailiesBringTearsOfGuthixOnlyOnce) {
    auto tears = storedRoutine("tears");
    tears.templateSlug = "tears-of-guthix";
    store->createRoutine(tears);
    reload();
    harness.run(model->addRoutine(routineTemplate("dailies")));
    // Dailies normally bring tears along. It is loaded already, so just one routine is added,
    // behind it.
    EXPECT_EQ(routineSlugs(), (std::vector<std::string>{"tears-of-guthix@0", "dailies@1"}));
}

TEST_F(DevAppModelPlanning, ARefusedRoutineIsReportedAndNotReloaded) {
    store->failOn("createRoutine");
    const auto reads = store->routineReads.load();
    // Starts as true, so the later check shows that the call wrote its answer.
    bool stored = true;
    harness.run([](DevAppModel& m, PlayerRoutine routine, bool& result) -> Task<void> {
        result = co_await m.addRoutine(std::move(routine));
    }(*model, storedRoutine("x"), stored));
    EXPECT_FALSE(stored);
    EXPECT_EQ(model->companionIssue(), "disk full in createRoutine");
    // A refusal ends the call without a reload, since nothing in the store changed.
    EXPECT_EQ(store->routineReads.load(), reads);
}

TEST_F(DevAppModelPlanning, ReplacingARoutineSettlesItsRunCompletion) {
    store->createRoutine(storedRoutine("r", {"a"}));
    reload();
    // The routine has this one step, so ticking it finishes the run.
    harness.run(model->toggleRoutineStep("r", "a"));
    ASSERT_TRUE(model->routines()[0].isCompleteForRun);

    // A new step re-opens the finished run.
    auto edited = model->routines()[0];
    edited.steps.push_back(routineStep("b", 2));
    harness.run(model->replaceRoutine(edited));
    ASSERT_EQ(model->routines()[0].steps.size(), 2u);
    // The tick on "a" survives the replacement; it is the added open step that makes the run
    // incomplete.
    EXPECT_TRUE(model->routines()[0].steps[0].isDone);
    EXPECT_FALSE(model->routines()[0].isCompleteForRun);

    // Dropping the only open step finishes it again.
    edited = model->routines()[0];
    edited.steps.pop_back();
    harness.run(model->replaceRoutine(edited));
    EXPECT_TRUE(model->routines()[0].isCompleteForRun);
    // Finishing, reopening and finishing again work on the same run, so the history holds one
    // entry and not three.
    ASSERT_EQ(model->routineHistory().at("r").size(), 1u);
    EXPECT_TRUE(model->routineHistory().at("r")[0].completedAt.has_value());
}

TEST_F(DevAppModelPlanning, DeletingARoutineWithdrawsItsResetNoticeAndKeepsTheSwitch) {
    store->createRoutine(storedRoutine("r"));
    reload();
    harness.run(model->setResetNotification(model->routines()[0], true));
    // Drops the request made by switching on, so the first entry below belongs to the deletion.
    scheduler->calls.clear();
    harness.run(model->deleteRoutine("r"));
    ASSERT_FALSE(scheduler->calls.empty());
    EXPECT_EQ(scheduler->calls[0].what, "reset r off");
    EXPECT_TRUE(model->routines().empty());
    // The notice is withdrawn from the scheduler, but the stored switch is left as the user set
    // it.
    EXPECT_EQ(store->settingValue(AppSettingsKey::routineResetNotification("r")), "true");
}

// --- Planner actions ---

TEST_F(DevAppModelPlanning, AStepToggledTwiceIsOpenAgain) {
    // The second step is never ticked, so the run stays incomplete throughout.
    store->createRoutine(storedRoutine("r", {"a", "b"}));
    reload();
    harness.run(model->toggleRoutineStep("r", "a"));
    EXPECT_TRUE(model->routines()[0].steps[0].isDone);
    harness.run(model->toggleRoutineStep("r", "a"));
    EXPECT_FALSE(model->routines()[0].steps[0].isDone);
    EXPECT_FALSE(model->routines()[0].isCompleteForRun);
}

TEST_F(DevAppModelPlanning, AStepTickedAfterMidnightLandsInTheLoadedRun) {
    // One minute before the game day changes. Two minutes later it is 00:01 on 2 March, while the
    // loaded list still shows the run of 1 March.
    const auto evening = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + 23h + 59min;
    harness.clock->set(evening);
    store->createRoutine(storedRoutine("r"));
    reload();
    const auto loadedKey = model->routines()[0].currentRunKey;
    EXPECT_EQ(loadedKey, GameDay::key(evening));
    harness.clock->advance(2min);
    // An older problem is put in place to show that a successful tick clears it.
    model->companionIssue.set("an earlier problem");
    harness.run(model->toggleRoutineStep("r", "a"));
    EXPECT_FALSE(model->companionIssue().has_value());
    const auto runs = store->fetchRoutineHistory("r");
    ASSERT_EQ(runs.size(), 1u);
    // The tick uses the run key the user was looking at, not the one the clock would give now.
    EXPECT_EQ(runs[0].runDate, loadedKey);
}

TEST_F(DevAppModelPlanning, AStandaloneNoteIsStoredAsTypedAndPinnedFirst) {
    harness.run(model->createStandaloneNote("first"));
    harness.run(model->createStandaloneNote("  x  "));
    ASSERT_EQ(model->notes().size(), 2u);
    const auto& newest = model->notes()[0];
    // The spaces at both ends are kept; nothing is trimmed on the way to the store.
    EXPECT_EQ(newest.bodyMarkdown, "  x  ");
    EXPECT_TRUE(newest.isPinnedToday);
    ASSERT_EQ(model->pinnedNotesOrder().size(), 2u);
    EXPECT_EQ(model->pinnedNotesOrder()[0], newest.id);
    const auto saved = store->settingValue("pinned_notes_order." + profileID);
    // The order is stored per profile as a JSON array of note ids, newest first.
    EXPECT_EQ(saved, "[\"" + newest.id + "\",\"" + model->notes()[1].id + "\"]");
}

TEST_F(DevAppModelPlanning, OnlyAVerifiedSizedGrowthTimeStartsATimer) {
    for (const char* kind : {"unsized", "guessed", "no-such-kind"}) {
        SCOPED_TRACE(kind);
        // Cleared in each round, so the message must come from this kind and not from the one
        // before.
        model->companionIssue.set(std::nullopt);
        harness.run(model->startGrowthTimer(kind));
        EXPECT_EQ(model->companionIssue(), "That growth timer is unavailable or unverified.");
        EXPECT_TRUE(store->fetchActiveGrowTimers(profileID).empty());
    }
    // None of the three attempts may reach the scheduler.
    EXPECT_TRUE(scheduler->calls.empty());

    // A routine whose template names the kind starts it.
    auto herbs = storedRoutine("herbs");
    // The slug leads to the template, its timer kind to the growth time, and that gives the 80
    // minutes checked below.
    herbs.templateSlug = "herb-run";
    harness.run(model->startTimer(herbs));
    ASSERT_EQ(model->growTimers().size(), 1u);
    EXPECT_EQ(model->growTimers()[0].kind, "herb");
    EXPECT_EQ(model->growTimers()[0].readyAt - model->growTimers()[0].startedAt, 80min);
}

TEST_F(DevAppModelPlanning, AGoalFromATemplateIsSortedLastWithMetMilestonesDone) {
    for (int i = 0; i < 3; ++i) {
        store->createGoal(storedGoal("g" + std::to_string(i), GoalType::custom, GoalState::active));
    }
    reload();
    // Attack 60 lies between the two requirements, 40 and 70, so one milestone is met and the
    // other is not.
    model->currentSnapshot.set(snapshotWith(60, 0));
    auto goalTemplate = goalTemplateOf("melee");
    goalTemplate.name = "Melee basics";
    goalTemplate.milestones = {templateMilestone("melee-1", needsAttack(40)),
                               templateMilestone("melee-2", needsAttack(70))};
    // Puts the second milestone behind the first, whose sort value is left at its default.
    goalTemplate.milestones[1].sort = 2;
    harness.run(model->addGoal(goalTemplate));
    ASSERT_EQ(model->goals().size(), 4u);
    const auto& made = model->goals().back();
    // Three goals are loaded, so the new one is placed at 3.
    EXPECT_EQ(made.sort, 3);
    EXPECT_EQ(made.type, GoalType::custom);
    EXPECT_EQ(made.title, "Melee basics");
    // A goal from a template is measured by its milestones and has no target of its own.
    EXPECT_EQ(made.target, GoalTarget{});
    ASSERT_EQ(made.milestones.size(), 2u);
    EXPECT_EQ(made.milestones[0].id, "melee-1");
    EXPECT_TRUE(made.milestones[0].isDone);
    EXPECT_EQ(made.milestones[1].id, "melee-2");
    EXPECT_FALSE(made.milestones[1].isDone);

    // The same template again is a second goal with the same milestone ids.
    harness.run(model->addGoal(goalTemplate));
    EXPECT_EQ(model->companionIssue(), std::nullopt);
    ASSERT_EQ(model->goals().size(), 5u);
    EXPECT_EQ(model->goals().back().milestones[0].id, "melee-1");
}

// --- Goals ---

TEST_F(DevAppModelPlanning, ARefusedGoalIsReportedAndASuccessClearsTheIssue) {
    store->failOn("createGoal");
    // Shared by both calls below: the first must turn it to false, the second back to true.
    bool stored = true;
    auto add = [&](PlayerGoal g) {
        // Goal and result are passed as parameters, so the coroutine does not depend on the
        // captures of a temporary lambda.
        harness.run([](DevAppModel& m, PlayerGoal value, bool& result) -> Task<void> {
            result = co_await m.addGoal(std::move(value));
        }(*model, std::move(g), stored));
    };
    add(storedGoal("g1", GoalType::custom, GoalState::active));
    EXPECT_FALSE(stored);
    EXPECT_EQ(model->companionIssue(), "disk full in createGoal");
    EXPECT_TRUE(model->goals().empty());

    // The same goal is accepted now, which also shows that the refused attempt left nothing behind
    // under its id.
    store->heal();
    add(storedGoal("g1", GoalType::custom, GoalState::active));
    EXPECT_TRUE(stored);
    EXPECT_FALSE(model->companionIssue().has_value());
    EXPECT_EQ(model->goals().size(), 1u);
}

TEST_F(DevAppModelPlanning, DropsMatchTheSlugExactlyAndKillCountsFallBackToSyncedOnes) {
    model->drops.set(
        {drop("zulrah", "Tanzanite fang"), drop("vorkath", "Draconic visage"), drop("zulrah", "Magic fang")});
    ASSERT_EQ(model->dropsFor("zulrah").size(), 2u);
    EXPECT_EQ(model->dropsFor("zulrah")[1].itemName, "Magic fang");
    // The slug is compared with its case, so the capital letter finds nothing.
    EXPECT_TRUE(model->dropsFor("Zulrah").empty());

    GameBoss unlisted;
    unlisted.slug = "sarachnis";
    unlisted.name = "Sarachnis";
    model->bosses.set({unlisted});
    model->currentSnapshot.set(snapshotWith(1, 500));
    // The snapshot lists only Zulrah, so there is no hiscore count for this boss and no synced one
    // yet.
    EXPECT_EQ(model->bossKillCount(unlisted), std::nullopt);
    // With the hiscores silent, the synced count under the boss's slug is used.
    model->bossKillCounts.set({{"sarachnis", 12}});
    EXPECT_EQ(model->bossKillCount(unlisted), 12);
}

class DevAppModelPlanningWithoutProfile : public DevAppModelPlanning {
protected:
    void SetUp() override {
        // Must come before the base setup, which decides there whether to create a profile.
        withProfile = false;
        DevAppModelPlanning::SetUp();
    }
};

TEST_F(DevAppModelPlanningWithoutProfile, ProfileBoundOperationsDoNothing) {
    // The operations normally clear or replace the issue, so finding it unchanged shows that they
    // stopped before doing anything.
    model->companionIssue.set("kept");
    harness.run(model->toggleMilestone("g", "m"));
    harness.run(model->addGrowTimer("Tea", 5, "custom"));
    harness.run(model->dismissGrowTimer("t"));
    harness.run(model->addRoutine(routineTemplate("herb-run")));
    EXPECT_EQ(model->companionIssue(), "kept");
    EXPECT_TRUE(scheduler->calls.empty());
}

// --- Timers and notifications ---

TEST_F(DevAppModelPlanning, AGrowTimerOfNoMinutesIsReadyAtOnce) {
    harness.run(model->addGrowTimer("Tea", 0, "custom"));
    ASSERT_EQ(model->growTimers().size(), 1u);
    // Zero minutes add nothing to the start, and the clock has not moved since the setup.
    EXPECT_EQ(model->growTimers()[0].readyAt, DevAppModelHarness::startTime());
    EXPECT_EQ(model->growTimers()[0].kind, "custom");
}

TEST_F(DevAppModelPlanning, ARefusedTimerSchedulesNothing) {
    store->failOn("createGrowTimer");
    harness.run(model->addGrowTimer("Tea", 5, "custom"));
    EXPECT_EQ(model->companionIssue(), "disk full in createGrowTimer");
    EXPECT_TRUE(scheduler->calls.empty());
    // The scheduler would have answered "allowed", so the unchanged value shows that it was never
    // asked.
    EXPECT_EQ(model->notifications().notificationPermission(), OrvaneNotificationPermission::notRequested);
    EXPECT_TRUE(model->growTimers().empty());
}

TEST_F(DevAppModelPlanning, AnAllowedTimerReissuesEveryResetNoticeBeforeTheReload) {
    store->createRoutine(storedRoutine("r1", {"r1-a"}));
    store->createRoutine(storedRoutine("r2", {"r2-a"}));
    reload();
    // Only the first routine is switched on, so the re-issue below has to send one "on" and one
    // "off".
    harness.run(model->setResetNotification(model->routines()[0], true));
    scheduler->calls.clear();
    const auto readsBefore = store->routineReads.load();
    harness.run(model->addGrowTimer("Tea", 5, "custom"));
    std::vector<std::string> early;
    for (const auto& call : scheduler->calls) {
        // An unchanged read count means the request came before the reload. Requests made by the
        // reload itself are left out here.
        if (call.routineReadsBefore == readsBefore) {
            // The timer's id is made at run time, so it is cut off to give a fixed text to
            // compare.
            early.push_back(call.what.starts_with("schedule") ? "schedule" : call.what);
        }
    }
    EXPECT_EQ(early, (std::vector<std::string>{"schedule", "reset r1 on", "reset r2 off"}));

    // A refusal re-issues nothing before the reload.
    scheduler->answer = OrvaneNotificationPermission::denied;
    scheduler->calls.clear();
    const auto readsThen = store->routineReads.load();
    harness.run(model->addGrowTimer("Tea", 5, "custom"));
    for (const auto& call : scheduler->calls) {
        if (call.routineReadsBefore == readsThen) {
            EXPECT_TRUE(call.what.starts_with("schedule")) << call.what;
        }
    }
    // The refusal is remembered as the current permission, although the timer itself was stored.
    EXPECT_EQ(model->notifications().notificationPermission(), OrvaneNotificationPermission::denied);
}

TEST_F(DevAppModelPlanning, DismissingWithdrawsTheNoticeEvenWhenTheStoreRefuses) {
    harness.run(model->addGrowTimer("Tea", 5, "custom"));
    const auto id = model->growTimers()[0].id;
    store->failOn("dismissGrowTimer");
    scheduler->calls.clear();
    harness.run(model->dismissGrowTimer(id));
    // The notice is cancelled whatever the store says, so a dismissed timer does not ring later.
    EXPECT_EQ(scheduler->whats(), (std::vector<std::string>{"cancel " + id}));
    EXPECT_EQ(model->companionIssue(), "disk full in dismissGrowTimer");
    // The row is still active in the store, so the timer stays listed and can be dismissed again.
    EXPECT_EQ(model->growTimers().size(), 1u);

    store->heal();
    harness.run(model->dismissGrowTimer(id));
    EXPECT_TRUE(model->growTimers().empty());
}

TEST_F(DevAppModelPlanning, AResetSwitchIsStoredBeforeItCounts) {
    store->createRoutine(storedRoutine("r"));
    reload();
    const auto routine = model->routines()[0];
    scheduler->calls.clear();
    // Fails only this routine's switch; other settings can still be written.
    store->failOn("setSettingValue " + AppSettingsKey::routineResetNotification("r"));
    harness.run(model->setResetNotification(routine, true));
    EXPECT_TRUE(model->notifications().resetNotificationRoutineIDs().empty());
    // The write comes first. When it fails, neither the model's set of switches nor the scheduler
    // hears of the change.
    EXPECT_TRUE(scheduler->calls.empty());
    EXPECT_TRUE(model->companionIssue().has_value());

    store->heal();
    harness.run(model->setResetNotification(routine, true));
    EXPECT_EQ(model->notifications().resetNotificationRoutineIDs(), std::set<std::string>{"r"});
    EXPECT_EQ(scheduler->whats(), (std::vector<std::string>{"reset r on"}));
    EXPECT_EQ(store->settingValue(AppSettingsKey::routineResetNotification("r")), "true");
}

TEST_F(DevAppModelPlanning, SwitchingNotificationsOffAndOn) {
    store->createRoutine(storedRoutine("on", {"on-a"}));
    store->createRoutine(storedRoutine("off", {"off-a"}));
    reload();
    harness.run(model->setResetNotification(routine("on"), true));
    // One timer is ready at the present instant and one in 30 minutes, so both get cancelled but
    // only one is worth scheduling again.
    harness.run(model->addGrowTimer("Ready now", 0, "custom"));
    harness.run(model->addGrowTimer("Later", 30, "custom"));
    ASSERT_EQ(model->growTimers().size(), 2u);
    const auto readyID = model->growTimers()[0].id;
    const auto laterID = model->growTimers()[1].id;
    // Kept for comparison: turning everything off must not forget which routines were chosen.
    const auto switches = model->notifications().resetNotificationRoutineIDs();

    scheduler->calls.clear();
    harness.run(model->setNotificationsEnabled(false));
    // Only the routine that was switched on needs a withdrawal, so "off" is not mentioned.
    EXPECT_EQ(scheduler->whats(), (std::vector<std::string>{"cancel " + readyID, "cancel " + laterID, "reset on off"}));
    EXPECT_EQ(model->notifications().resetNotificationRoutineIDs(), switches);
    EXPECT_FALSE(model->notifications().notificationsEnabled());
    EXPECT_EQ(store->settingValue(std::string(AppSettingsKey::notificationsEnabled)), "false");

    // The timer ready exactly now is not scheduled again.
    scheduler->calls.clear();
    harness.run(model->setNotificationsEnabled(true));
    // Turning back on sends the state of both routines, unlike the withdrawal above, which named
    // just one.
    EXPECT_EQ(scheduler->whats(), (std::vector<std::string>{"schedule " + laterID, "reset off off", "reset on on"}));
    EXPECT_EQ(store->settingValue(std::string(AppSettingsKey::notificationsEnabled)), "true");
}

TEST_F(DevAppModelPlanning, QuietHoursAreStoredAsTyped) {
    struct Case {
        const char* start;
        const char* end;
        bool quiet;
    };
    // Equal times leave no quiet span, and text that is not a time gives none either. Spaces and
    // tabs around a time do not spoil it, yet they are stored as they were typed.
    for (const auto& c : {Case{"22:00", "22:00", false}, Case{" 23:00 ", "06:30\t", true}, Case{"late", "07:00", false},
                          Case{"21:15", "06:00", true}}) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        harness.run(model->setQuietHours(c.start, c.end));
        EXPECT_EQ(model->notifications().quietHoursStart(), c.start);
        EXPECT_EQ(model->notifications().quietHoursEnd(), c.end);
        EXPECT_EQ(store->settingValue(std::string(AppSettingsKey::quietHoursStart)), c.start);
        EXPECT_EQ(store->settingValue(std::string(AppSettingsKey::quietHoursEnd)), c.end);
        // The typed text is kept even when it cannot be used; only the derived preferences show
        // whether quiet hours apply.
        EXPECT_EQ(model->notificationPreferences().quietHours.has_value(), c.quiet);
    }
    // A failed first write stores and applies nothing more.
    store->failOn("setSettingValue " + std::string(AppSettingsKey::quietHoursStart));
    harness.run(model->setQuietHours("01:00", "02:00"));
    // Still the end from the last case above, since the start is written first and its failure
    // stops the call.
    EXPECT_EQ(store->settingValue(std::string(AppSettingsKey::quietHoursEnd)), "06:00");
    EXPECT_TRUE(model->companionIssue().has_value());
}

TEST_F(DevAppModelPlanning, NoRoutinesMeansNoResetRequests) {
    // The fixture stores templates but no routine, so there is nothing to send a request for.
    harness.run(model->rescheduleResetNotifications());
    EXPECT_TRUE(scheduler->calls.empty());
}

// --- Reached goals ---

TEST_F(DevAppModelPlanning, OnlyActiveGoalsAtTheirTargetComplete) {
    // Against 1000 kills the target 1000 is reached and 1001 is not. The third goal is far past
    // its target but paused.
    store->createGoal(killGoal("exact", 1000));
    store->createGoal(killGoal("short", 1001));
    store->createGoal(killGoal("paused", 10, GoalState::paused));
    // No snapshot is set yet, so this reload completes nothing and only loads the goals.
    reload();
    model->currentSnapshot.set(snapshotWith(1, 1000));
    // Moves the clock away from the creation time, so the completion time checked below can only
    // be the time of the second reload.
    harness.clock->advance(1h);
    reload();
    EXPECT_EQ(goal("exact").state, GoalState::completed);
    EXPECT_EQ(goal("exact").completedAt, DevAppModelHarness::startTime() + 1h);
    EXPECT_EQ(goal("short").state, GoalState::active);
    EXPECT_EQ(goal("paused").state, GoalState::paused);
}

TEST_F(DevAppModelPlanning, AFailedCompletionDoesNotStopTheNextGoal) {
    store->createGoal(killGoal("first", 10));
    store->createGoal(killGoal("second", 10));
    reload();
    // Both goals need 10 kills, so both are reached and only the injected failure tells them
    // apart.
    model->currentSnapshot.set(snapshotWith(1, 10));
    store->failOn("setGoalState first");
    const auto reads = store->goalReads.load();
    reload();
    // The lists read once and the step once more.
    EXPECT_EQ(store->goalReads.load() - reads, 2);
    EXPECT_EQ(goal("first").state, GoalState::active);
    EXPECT_EQ(goal("second").state, GoalState::completed);
    // The failure is still reported, although the other goal was completed after it.
    EXPECT_EQ(model->companionIssue(), "disk full in setGoalState first");
}

// --- Template milestones ---

class DevAppModelPlanningMilestones : public DevAppModelPlanning {
protected:
    void SetUp() override {
        // Comes first because it creates the model that the templates and the snapshot are set on.
        DevAppModelPlanning::SetUp();
        GoalTemplateMilestoneRequirements manual;
        manual.manual = true;
        // "shared" is met by the first template's requirement only. Milestone
        // ids are unique across the store, so each goal gets its own met one.
        auto first = goalTemplateOf("first");
        // With Attack 60, the milestones asking for 40 and 10 are met, the one asking for 90 is
        // not, and the manual one is left to the player.
        first.milestones = {
            templateMilestone("met", needsAttack(40)),        templateMilestone("met-paused", needsAttack(40)),
            templateMilestone("met-active", needsAttack(40)), templateMilestone("met-last", needsAttack(40)),
            templateMilestone("unmet", needsAttack(90)),      templateMilestone("manual", manual),
            templateMilestone("shared", needsAttack(10))};
        auto second = goalTemplateOf("second");
        second.milestones = {templateMilestone("shared", needsAttack(99)),
                             templateMilestone("second-only", needsAttack(99))};
        // The order counts: "shared" stands in both templates and the first one decides.
        model->goalTemplates.set({first, second});
        model->currentSnapshot.set(snapshotWith(60, 0));
    }

    // Builds unticked milestones numbered from 1, so a tick found later must come from the model.
    static std::vector<GoalMilestone> open(std::vector<std::string> ids) {
        std::vector<GoalMilestone> list;
        std::int64_t sort = 0;
        for (auto& id : ids) {
            list.push_back({.id = id, .title = id, .isDone = false, .sort = ++sort});
        }
        return list;
    }

    // Maps each milestone id to its tick, so a whole goal can be compared at once whatever the
    // order of its milestones.
    std::map<std::string, bool> doneFlags(const std::string& goalID) const {
        std::map<std::string, bool> flags;
        for (const auto& milestone : goal(goalID).milestones) {
            flags[milestone.id] = milestone.isDone;
        }
        return flags;
    }
};

TEST_F(DevAppModelPlanningMilestones, MetMilestonesAreTickedWhateverTheGoalState) {
    // A day before the harness starts, so it cannot be mistaken for a completion time written by
    // this test's reload.
    const auto finishedAt = DevAppModelHarness::startTime() - 24h;
    auto completed = storedGoal("completed", GoalType::custom, GoalState::completed, open({"met", "unmet"}));
    completed.completedAt = finishedAt;
    store->createGoal(completed);
    store->createGoal(storedGoal("paused", GoalType::custom, GoalState::paused, open({"met-paused"})));
    store->createGoal(storedGoal("active", GoalType::custom, GoalState::active, open({"met-active", "manual"})));
    store->createGoal(storedGoal("last", GoalType::custom, GoalState::active, open({"met-last", "shared"})));
    store->createGoal(storedGoal("by-second", GoalType::custom, GoalState::active, open({"second-only"})));
    reload();

    EXPECT_EQ(doneFlags("completed"), (std::map<std::string, bool>{{"met", true}, {"unmet", false}}));
    EXPECT_EQ(goal("completed").state, GoalState::completed);
    // Ticking a milestone of a finished goal neither reopens it nor moves its completion time.
    EXPECT_EQ(goal("completed").completedAt, finishedAt);
    EXPECT_EQ(doneFlags("paused"), (std::map<std::string, bool>{{"met-paused", true}}));
    // Its one milestone is now ticked, but a paused goal is not completed by that.
    EXPECT_EQ(goal("paused").state, GoalState::paused);
    EXPECT_EQ(doneFlags("active"), (std::map<std::string, bool>{{"met-active", true}, {"manual", false}}));
    // The manual milestone is never ticked by the snapshot, so this goal cannot finish on its own.
    EXPECT_EQ(goal("active").state, GoalState::active);
    // "shared" is judged by the first template, whose requirement is met.
    EXPECT_EQ(doneFlags("last"), (std::map<std::string, bool>{{"met-last", true}, {"shared", true}}));
    // Active and with both milestones ticked, so it is completed in the same reload.
    EXPECT_EQ(goal("last").state, GoalState::completed);
    // Attack 60 is short of the 99 asked for.
    EXPECT_EQ(doneFlags("by-second"), (std::map<std::string, bool>{{"second-only", false}}));
}

TEST_F(DevAppModelPlanningMilestones, NothingToJudgeMeansNoWriteAndNoExtraRead) {
    store->createGoal(storedGoal("g", GoalType::custom, GoalState::active, open({"unmet", "manual"})));
    reload();
    const auto reads = store->goalReads.load();
    reload();
    // A reload reads the goals once, and a second time only after it has changed something.
    // Neither milestone can be ticked here, so one read is enough.
    EXPECT_EQ(store->goalReads.load() - reads, 1);
    EXPECT_EQ(store->milestoneTicks.load(), 0);

    // Attack 99 would now meet the requirement of 90, but without templates no requirement is
    // known for the milestone.
    model->goalTemplates.set({});
    model->currentSnapshot.set(snapshotWith(99, 0));
    reload();
    // Counted from the same baseline, so this is one read for each of the two reloads since then.
    EXPECT_EQ(store->goalReads.load() - reads, 2);
    EXPECT_EQ(store->milestoneTicks.load(), 0);
}

// --- Observation ---

TEST(DevAppModelPlanningObservation, AReachedGoalCostsOneMoreReloadAndNoLoop) {
    DevAppModelHarness harness;
    std::shared_ptr<PlanningStore> store;
    harness.playerStoreOpener = [&](Instant now) -> std::shared_ptr<PlayerDatabase> {
        store =
            std::make_shared<PlanningStore>(harness.dataFolder() / "player.db", harness.dataFolder() / "Backups", now);
        return store;
    };
    auto model = harness.makeModel();
    // The fixture above never does this; here the model is fully started so that it follows writes
    // to its store.
    harness.run(model->bootstrap());
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    const auto profileID = model->activeProfileID().value_or("");
    // Lets reloads caused by creating the profile finish, so they are not counted below.
    harness.drainFor(200ms);

    const auto reads = store->routineReads.load();
    PlayerGoal reached;
    reached.id = "g";
    reached.profileID = profileID;
    reached.title = "Done";
    reached.createdAt = harness.clock->now();
    // The only milestone is already ticked, so the first reload that sees the goal completes it.
    reached.milestones = {{.id = "m", .title = "m", .isDone = true, .sort = 1}};
    // Written through the model's own store, as the ingest does: live
    // observation follows the writes of that store only.
    store->createGoal(reached);
    harness.drainUntil([&] { return !model->goals().empty() && model->goals()[0].state == GoalState::completed; });
    // Keeps running after the goal is complete. If each reload set off another, further reads
    // would show up in this time.
    harness.drainFor(300ms);
    // The external write's reload, then the one the completion caused.
    EXPECT_EQ(store->routineReads.load() - reads, 2);
}

}  // namespace
}  // namespace orvane
