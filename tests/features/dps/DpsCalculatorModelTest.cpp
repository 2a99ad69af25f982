/*
 * Drives the calculator model through its three jobs: storing presets, following worn gear and
 * following hiscore levels. Preset tests use a real SQLite store in a temporary directory and step
 * the model's coroutines by hand on two manual executors, so no threads or waiting are involved.
 * Gear and level tests call the model directly and check when a new snapshot is applied and when a
 * hand edit holds it back. Both kinds of seeding remember the snapshot id they last used, and a
 * profile switch has to clear that memory.
 */
#include "features/dps/DpsCalculatorModel.h"

#include <gtest/gtest.h>

#include "DpsFixtures.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

// Fails the named preset calls on demand.
class FlakyPresetStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Both switches start off, so the store behaves like the real one until a test turns a failure
    // on. They are separate so that a save can succeed while the reload after it fails.
    bool failSaves = false;
    bool failFetches = false;
    DpsLoadoutPreset saveDpsLoadout(const DpsLoadoutPreset& preset) override {
        // Throwing before the base call means that nothing has been written when the save fails.
        if (failSaves) {
            throw std::runtime_error("disk full");
        }
        return SQLitePlayerDatabase::saveDpsLoadout(preset);
    }
    std::vector<DpsLoadoutPreset> fetchDpsLoadouts(const std::string& profileID) override {
        if (failFetches) {
            throw std::runtime_error("locked");
        }
        return SQLitePlayerDatabase::fetchDpsLoadouts(profileID);
    }
};

// Gives each test a fresh database with one profile and a model attached to it.
class DpsCalculatorModelTest : public ::testing::Test {
protected:
    DpsCalculatorModelTest() {
        // The presets built in these tests carry the profile id p1, so that profile is put in
        // place first.
        store->queue().write([](sqlite::Connection& db) {
            db.execute(
                "INSERT INTO profile (id, name, created_at, updated_at) VALUES ('p1', 'Main', "
                "'2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
        });
        // The clock returns one fixed time, so nothing stored or compared depends on when the test
        // runs.
        model.attach(store, worker, main, [] { return Instant{} + std::chrono::hours(24 * 365 * 55); });
    }

    // Runs a task to its end on the test's own thread and hands back its result. The task is
    // wrapped in a detached coroutine that stores the value and raises a flag, while the loop
    // below plays the part of both threads.
    template <typename T>
    T run(Task<T> task) {
        std::optional<T> result;
        bool finished = false;
        // The coroutine gets its state as parameters and not as captures. Captures live in the
        // lambda object, which is gone after this statement, whereas parameters are kept in the
        // coroutine's own frame for as long as it is suspended.
        startDetached([](Task<T> inner, std::optional<T>& out, bool& flag) -> Task<void> {
            out = co_await std::move(inner);
            flag = true;
        }(std::move(task), result, finished));
        // The main queue goes first, and the worker gets a step only when main has nothing to run.
        // The loop also ends when both queues are empty, so a task that is stuck fails the check
        // below instead of hanging the test.
        while (!finished && (main.runOne() || worker.runOne())) {
        }
        EXPECT_TRUE(finished);
        return std::move(*result);
    }
    // A void task has no value to put into the optional, so it is wrapped in one that returns true
    // and passed to the overload above.
    void run(Task<void> task) {
        run([](Task<void> inner) -> Task<bool> {
            co_await std::move(inner);
            co_return true;
        }(std::move(task)));
    }

    DpsLoadoutPreset preset(std::string id, std::string name) {
        DpsLoadoutPreset made;
        made.id = std::move(id);
        made.profileID = "p1";
        made.name = std::move(name);
        return made;
    }

    // The order of these members matters. The directory must exist before the store opens files in
    // it, and members are destroyed in reverse, so the model goes first while its executors and
    // the store are still there.
    testing::TempDirectory dir;
    std::shared_ptr<FlakyPresetStore> store =
        std::make_shared<FlakyPresetStore>(dir / "player.db", dir / "Backups", Instant{});
    ManualExecutor main;
    ManualExecutor worker;
    DpsCalculatorModel model;
};

// One long sequence in which each step relies on the selection left by the step before: rename,
// duplicate and delete all act on the selected preset.
TEST_F(DpsCalculatorModelTest, PresetActionsReportTheirStatusTexts) {
    EXPECT_EQ(model.selectedPresetID(), "");
    EXPECT_EQ(model.gearSource(), FactSource::unknown);
    EXPECT_EQ(model.levelsSource(), FactSource::unknown);

    ASSERT_TRUE(run(model.savePreset(preset("a", "Budget"))));
    EXPECT_EQ(model.statusMessage(), "Saved \"Budget\".");
    EXPECT_EQ(model.selectedPresetID(), "a");
    // The spaces around the name are trimmed before it is saved and reported.
    run(model.renameSelected(" Tank "));
    EXPECT_EQ(model.statusMessage(), "Renamed to \"Tank\".");
    run(model.duplicateSelected());
    EXPECT_EQ(model.statusMessage(), "Duplicated \"Copy of Tank\".");
    // The copy gets an id of its own and becomes the selection, so the delete below removes the
    // copy and leaves "a".
    EXPECT_NE(model.selectedPresetID(), "a");
    EXPECT_EQ(model.presets().size(), 2u);
    run(model.deleteSelected());
    EXPECT_EQ(model.statusMessage(), "Deleted preset.");
    EXPECT_EQ(model.selectedPresetID(), "a") << "the first remaining preset";
    OrvaneRSLoadoutEnvelope envelope;
    envelope.format = "orvaners-loadout";
    envelope.formatVersion = 1;
    envelope.kind = "dps_loadout";
    envelope.loadout.emplace();
    envelope.loadout->name = "Shared";
    envelope.loadout->style = "magic";
    const auto imported = run(model.importEnvelope(envelope, "p1"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(model.statusMessage(), "Imported \"Shared\".");
    EXPECT_EQ(model.selectedPresetID(), imported->id);

    // After trimming nothing is left of this name, so it is refused. The error quotes the name as
    // typed, hence the three extra spaces at its end, and the status text of the import stays as
    // it was.
    run(model.renameSelected("   "));
    EXPECT_EQ(model.presetsIssue(), "player.db contains an unsupported dps_loadout name:    ");
    EXPECT_EQ(model.statusMessage(), "Imported \"Shared\".");
}

TEST_F(DpsCalculatorModelTest, ReloadKeepsAPresentSelectionElseTheFirst) {
    run(model.savePreset(preset("a", "A")));
    run(model.savePreset(preset("b", "B")));
    EXPECT_EQ(model.selectedPresetID(), "b");
    run(model.reloadPresets("p1"));
    EXPECT_EQ(model.selectedPresetID(), "b");
    // Deleted directly in the store, so the model still has "b" selected until the next reload
    // finds it missing and falls back to "a".
    store->deleteDpsLoadout("b");
    run(model.reloadPresets("p1"));
    EXPECT_EQ(model.selectedPresetID(), "a");
    // No profile means no presets: list and selection are both emptied.
    run(model.reloadPresets(std::nullopt));
    EXPECT_EQ(model.selectedPresetID(), "");
    EXPECT_TRUE(model.presets().empty());
}

TEST_F(DpsCalculatorModelTest, FailuresLandInTheIssueOnly) {
    run(model.savePreset(preset("a", "A")));
    store->failSaves = true;
    int announced = 0;
    // Counts announcements from here on. The failed save must leave the status alone, so the count
    // has to stay at 0 while the error shows up in presetsIssue.
    auto watch = model.statusMessage.observe([&](const auto&) { ++announced; });
    EXPECT_EQ(run(model.savePreset(preset("b", "B"))), std::nullopt);
    EXPECT_EQ(model.presetsIssue(), "disk full");
    EXPECT_EQ(model.selectedPresetID(), "a");
    EXPECT_EQ(announced, 0);

    // A save whose own reload fails still selects and reports, but keeps the reload's error.
    store->failSaves = false;
    store->failFetches = true;
    run(model.savePreset(preset("c", "C")));
    EXPECT_EQ(model.selectedPresetID(), "c");
    EXPECT_EQ(model.statusMessage(), "Saved \"C\".");
    EXPECT_EQ(model.presetsIssue(), "locked");
}

TEST_F(DpsCalculatorModelTest, WithoutAStoreActionsDoNothing) {
    DpsCalculatorModel bare;
    // Something has to be selected, or the duplicate below could do nothing merely for lack of a
    // preset.
    bare.selectedPresetID.set("x");
    run(bare.duplicateSelected());
    EXPECT_EQ(bare.statusMessage(), std::nullopt);
    run(bare.reloadPresets("p1"));
    // A reload without a store ends like one without a profile, with the selection cleared.
    EXPECT_EQ(bare.selectedPresetID(), "");
}

// The gear states, by their flags.
enum class GearState { unseeded, following, edited, offered };

// Brings a model into a wanted gear state through its public calls, and reads the state back from
// its flags.
struct GearRig {
    DpsCalculatorModel model;
    std::map<std::int64_t, GameItemStats> stats;
    // The middle number is the item id and has to match a key in stats; otherwise the item would
    // count as one without stats.
    std::vector<GearSnapshotItem> items{{3, 4151, 1}};

    // The states build on each other: seeding with s1 gives following, a hand edit then gives
    // edited, and a new snapshot s2 on top of that gives offered.
    GearRig(GearState state) {
        auto whip = testing::dpsItem(DpsEquipmentSlot::weapon);
        whip.itemID = 4151;
        stats = {{4151, whip}};
        if (state == GearState::unseeded) {
            return;
        }
        model.seedGearIfNeeded("s1", Instant{}, items, stats);
        if (state != GearState::following) {
            model.markLoadoutEdited();
        }
        if (state == GearState::offered) {
            model.handleGearSnapshotsChanged("s2", Instant{}, items, stats);
        }
    }
    // The order of the questions matters. Before seeding, the edit flag is not looked at, so a
    // hand edit on an unseeded model still reads as unseeded.
    GearState state() const {
        if (!model.didSeedGear()) {
            return GearState::unseeded;
        }
        if (!model.userDidEditLoadout()) {
            return GearState::following;
        }
        return model.offersGearReload() ? GearState::offered : GearState::edited;
    }
};

TEST(DpsCalculatorModelGear, StateMachine) {
    enum class Act { newSnapshot, handEdit, reload, keepMine };
    struct Case {
        GearState from;
        Act act;
        GearState to;
        bool applied;
    };
    // All 16 pairs of four states and four actions. A new snapshot is applied while the model is
    // unseeded or following, but after a hand edit it is only offered. Reload applies from each
    // state, yet it does not count as seeding, so an unseeded model stays unseeded. Keeping one's
    // own gear turns offered back into edited and changes nothing elsewhere.
    const Case cases[] = {
        {GearState::unseeded, Act::newSnapshot, GearState::following, true},
        {GearState::unseeded, Act::handEdit, GearState::unseeded, false},
        {GearState::unseeded, Act::reload, GearState::unseeded, true},
        {GearState::unseeded, Act::keepMine, GearState::unseeded, false},
        {GearState::following, Act::newSnapshot, GearState::following, true},
        {GearState::following, Act::handEdit, GearState::edited, false},
        {GearState::following, Act::reload, GearState::following, true},
        {GearState::following, Act::keepMine, GearState::following, false},
        {GearState::edited, Act::newSnapshot, GearState::offered, false},
        {GearState::edited, Act::handEdit, GearState::edited, false},
        {GearState::edited, Act::reload, GearState::following, true},
        {GearState::edited, Act::keepMine, GearState::edited, false},
        {GearState::offered, Act::newSnapshot, GearState::offered, false},
        {GearState::offered, Act::handEdit, GearState::offered, false},
        {GearState::offered, Act::reload, GearState::following, true},
        {GearState::offered, Act::keepMine, GearState::edited, false},
    };
    for (const auto& c : cases) {
        GearRig rig(c.from);
        const auto appliedBefore = rig.model.appliedGearSnapshotID();
        bool applied = false;
        switch (c.act) {
            case Act::newSnapshot:
                applied = rig.model.handleGearSnapshotsChanged("s9", Instant{}, rig.items, rig.stats).has_value();
                // The newest id is recorded even when the snapshot is not applied.
                EXPECT_EQ(rig.model.latestGearSnapshotID(), "s9");
                break;
            case Act::handEdit:
                rig.model.markLoadoutEdited();
                break;
            case Act::reload:
                // Reload has no refusal to report, so the flag is set by hand and the id
                // comparison at the end checks it.
                applied = true;
                rig.model.loadCurrentGear("s9", Instant{}, rig.items, rig.stats);
                EXPECT_EQ(rig.model.statusMessage(), "Loaded current worn gear.");
                break;
            case Act::keepMine:
                rig.model.dismissGearReload();
                break;
        }
        // Both enums appear as numbers: "2/0" is an edited loadout that meets a new snapshot.
        const auto label = std::to_string(static_cast<int>(c.from)) + "/" + std::to_string(static_cast<int>(c.act));
        EXPECT_EQ(rig.state(), c.to) << label;
        EXPECT_EQ(applied, c.applied) << label;
        // The rig itself uses only s1 and s2, so applying s9 is certain to change the id. An
        // unchanged id therefore means that nothing was applied.
        EXPECT_EQ(rig.model.appliedGearSnapshotID() != appliedBefore, c.applied) << label;
    }
}

TEST(DpsCalculatorModelGear, FirstSeedWithoutASnapshotAndTheMissingMessage) {
    GearRig rig(GearState::unseeded);
    // Seeding without a snapshot still succeeds. It yields an empty loadout and uses up the one
    // chance to seed, which is why the same call returns nothing further down.
    const auto apply = rig.model.seedGearIfNeeded(std::nullopt, std::nullopt, {}, rig.stats);
    ASSERT_TRUE(apply);
    EXPECT_TRUE(apply->loadout.empty());
    EXPECT_TRUE(rig.model.didSeedGear());
    EXPECT_EQ(rig.model.gearSource(), FactSource::unknown);
    EXPECT_EQ(rig.model.seedGearIfNeeded(std::nullopt, std::nullopt, {}, rig.stats), std::nullopt);

    // Nothing was edited by hand, so this snapshot is followed. Neither 11 nor 22 has an entry in
    // stats, so both are reported as missing.
    rig.model.handleGearSnapshotsChanged("s1", Instant{}, {{0, 11, 1}, {1, 22, 1}}, rig.stats);
    // Only 11 has a known name; 22 falls back to "Item 22".
    EXPECT_EQ(rig.model.missingStatsMessage({{11, "Abyssal whip"}}),
              "2 worn items have no stats yet: Abyssal whip, Item 22");
    EXPECT_EQ(rig.model.gearSource(), FactSource::synced);
    // The same id again only refreshes the missing list.
    EXPECT_EQ(rig.model.handleGearSnapshotsChanged("s1", Instant{}, {}, rig.stats), std::nullopt);
    EXPECT_TRUE(rig.model.missingStatsItemIDs().empty());
}

HiscoreSnapshot dpsHiscores(std::string id, std::vector<HiscoreSkill> skills) {
    HiscoreSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.skills = std::move(skills);
    return snapshot;
}

TEST(DpsCalculatorModelLevels, SeedFollowAndStopAfterAHandEdit) {
    DpsCalculatorModel model;
    // Cooking has no place in the combat levels, so there is nothing to seed from and the model
    // stays ready for a later snapshot.
    EXPECT_EQ(model.seedLevelsIfNeeded(dpsHiscores("h0", {{"Cooking", 1, 99, 0}})), std::nullopt);
    EXPECT_FALSE(model.didSeedLevels());
    model.markLevelsManual();
    const auto seeded = model.handleHiscoresChanged(dpsHiscores("h1", {{"Attack", 1, 60, 0}}));
    // Attack comes from the snapshot as 60, and the three skills it lacks take the default of 75.
    EXPECT_EQ(seeded, (DpsLoadoutLevels{60, 75, 75, 75, std::nullopt})) << "before any seeding a hand edit is replaced";
    EXPECT_EQ(model.levelsSource(), FactSource::synced);
    // The id decides, not the content: Attack changed to 61, but h1 has already been used.
    EXPECT_EQ(model.handleHiscoresChanged(dpsHiscores("h1", {{"Attack", 1, 61, 0}})), std::nullopt);
    EXPECT_TRUE(model.handleHiscoresChanged(dpsHiscores("h2", {{"Attack", 1, 61, 0}})));
    // Setting boosted levels is not a hand edit, so the source stays synced.
    model.connectBoostedLevels.set({{"Attack", 70}});
    EXPECT_EQ(model.levelsSource(), FactSource::synced);
    model.markLevelsManual();
    // Once levels were seeded, a hand edit stops later snapshots, unlike the edit before the first
    // seeding.
    EXPECT_EQ(model.handleHiscoresChanged(dpsHiscores("h3", {{"Attack", 1, 62, 0}})), std::nullopt);
}

TEST(DpsCalculatorModelLevels, AProfileSwitchSeedsAfresh) {
    GearRig rig(GearState::edited);
    rig.model.seedLevelsIfNeeded(dpsHiscores("h1", {{"Attack", 1, 60, 0}}));
    rig.model.markLevelsManual();
    // Clears gear and levels together, hand edits included, so that both calls at the end of the
    // test apply as if for the first time.
    rig.model.resetSeeding();
    EXPECT_FALSE(rig.model.didSeedGear());
    EXPECT_FALSE(rig.model.userDidEditLoadout());
    EXPECT_EQ(rig.model.levelsSource(), FactSource::unknown);
    EXPECT_EQ(rig.model.appliedGearSnapshotID(), std::nullopt);
    EXPECT_TRUE(rig.model.handleGearSnapshotsChanged("other", Instant{}, rig.items, rig.stats));
    EXPECT_TRUE(rig.model.handleHiscoresChanged(dpsHiscores("h9", {{"Attack", 1, 40, 0}})));
}

}  // namespace
}  // namespace orvane
