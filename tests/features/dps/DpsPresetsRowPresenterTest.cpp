/*
 * Drives the presets row against a real calculator model and a test store, with a plain variable
 * standing for the editor lane. Saving copies the lane into a preset through the model; applying a
 * preset or committing an import goes the other way and writes the lane through a callback. The
 * presenter's actions are coroutines, so a test starts one and then pumps the fixture before it
 * looks at the outcome. The active profile is asked for through a callback, so a test switches
 * profile by assigning a variable, and the list follows at the next reload.
 */
#include "features/dps/DpsPresetsRowPresenter.h"

#include <gtest/gtest.h>

#include "features/dps/DpsCalculatorModel.h"
#include "features/dps/LoadoutSharing.h"
#include "support/DpsPresetsFixture.h"

namespace orvane {
namespace {

using PresetsRowButtons = DpsPresetsRowPresenter::Buttons;

// Keeps the model, the store, the lane and the presenter together for one test. The lane starts on
// slash with piety and super combat, values that the presets made by store() lack, so a test can
// tell which side a value came from.
class DpsPresetsRowPresenterTest : public ::testing::Test {
protected:
    DpsPresetsRowPresenterTest() {
        lane.style = DpsCombatStyle::slash;
        lane.prayer = "piety";
        lane.potion = "superCombat";
    }

    // Starting the task only runs it to its first suspension; the pump carries it on, so the
    // caller can check results right after this returns.
    void run(Task<void> task) {
        startDetached(std::move(task));
        fixture.pump();
    }
    std::optional<std::string> commit(const OrvaneRSLoadoutEnvelope& envelope) {
        // The answer starts with a text because std::nullopt means success: a commit that never
        // finished would otherwise look like a successful one.
        std::optional<std::string> answer{"not finished"};
        // The lambda captures nothing and takes its inputs as parameters, since a coroutine's
        // frame keeps its parameters but not the closure, which is gone after this statement. The
        // envelope is taken by value for the same reason.
        startDetached([](DpsPresetsRowPresenter& row, OrvaneRSLoadoutEnvelope file,
                         std::optional<std::string>& out) -> Task<void> {
            auto import = row.commitImport(std::move(file));
            out = co_await import;
        }(presenter, envelope, answer));
        fixture.pump();
        return answer;
    }
    // Straight into the store, bypassing the row's name rules.
    void store(std::string id, std::string name) {
        DpsLoadoutPreset preset;
        preset.id = std::move(id);
        preset.profileID = "p1";
        preset.name = std::move(name);
        // No prayer level is set, nor a prayer, potion, spell or gear, which the loading and
        // overwriting tests rely on.
        preset.levels = {80, 81, 82, 83, std::nullopt};
        preset.createdAt = Instant(std::chrono::seconds(1'600'000'000));
        run([](DpsCalculatorModel& model, DpsLoadoutPreset made) -> Task<void> {
            auto save = model.savePreset(std::move(made));
            co_await save;
        }(calculator, std::move(preset)));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& preset : calculator.presets()) {
            list.push_back(preset.name);
        }
        return list;
    }
    static OrvaneRSLoadoutEnvelope envelope(std::string name) {
        OrvaneRSLoadoutEnvelope file{.format = "orvaners-loadout",
                                     .formatVersion = 1,
                                     .exportedAt = Instant{},
                                     .kind = "dps_loadout",
                                     .loadout = ExportedDpsLoadout{}};
        file.loadout->name = std::move(name);
        file.loadout->style = "ranged";
        file.loadout->levels = {60, 61, 99, 62, 77};
        file.loadout->loadout = {{"weapon", 20997}, {"ammo", 11212}};
        return file;
    }

    // Members are built in this order, and both the fixture and the presenter take the calculator,
    // so it has to stay first. The presenter's callbacks read profile and lane through this, at
    // the time of the call.
    DpsCalculatorModel calculator;
    testing::DpsPresetsStore fixture{calculator};
    std::optional<std::string> profile{"p1"};
    DpsLoadoutEditorSnapshot lane;
    // Tells a lane that was never written from one that was written with equal values.
    int laneWrites = 0;
    DpsPresetsRowPresenter presenter{calculator,
                                     [this] { return profile; },
                                     [] { return Instant{}; },
                                     {.read = [this] { return lane; },
                                      .write =
                                          [this](const DpsLoadoutEditorSnapshot& snapshot) {
                                              lane = snapshot;
                                              ++laneWrites;
                                          }}};
};

TEST_F(DpsPresetsRowPresenterTest, WithoutAPresetOnlySaveAndImportDependOnTheProfile) {
    run(presenter.reload());
    EXPECT_EQ(presenter.optionIDs(), std::vector<std::string>{""});
    EXPECT_EQ(presenter.optionLabel(""), "Select preset");
    EXPECT_EQ(presenter.buttons(), (PresetsRowButtons{.save = true, .importFile = true}));
    // No reload happens in between: the buttons follow the profile at once.
    profile.reset();
    EXPECT_EQ(presenter.buttons(), PresetsRowButtons{});

    profile = "p1";
    store("a", "Budget");
    // A selected id that is not in the list is shown as its own label but is not offered as an
    // option. The buttons treat it as no selection, and applying it leaves the lane alone.
    calculator.selectedPresetID.set("gone");
    EXPECT_EQ(presenter.optionLabel("gone"), "gone");
    EXPECT_EQ(presenter.optionIDs(), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(presenter.buttons(), (PresetsRowButtons{.save = true, .importFile = true}));
    EXPECT_EQ(presenter.suggestedSaveName(), "Slash loadout");
    presenter.applySelected();
    EXPECT_EQ(laneWrites, 0);
}

TEST_F(DpsPresetsRowPresenterTest, SaveOverwritesOnlyTheFirstExactName) {
    store("a", "Budget");
    const auto created = calculator.presets().front().createdAt;
    const auto updated = calculator.presets().front().updatedAt;
    EXPECT_EQ(presenter.suggestedSaveName(), "Budget");

    // The name is trimmed before the comparison, so this matches "Budget" and updates preset a in
    // place, keeping its id and creation time.
    run(presenter.saveCurrent(" Budget \n"));
    ASSERT_EQ(calculator.presets().size(), 1u);
    EXPECT_EQ(calculator.presets().front().id, "a");
    EXPECT_EQ(calculator.presets().front().createdAt, created);
    EXPECT_GT(calculator.presets().front().updatedAt, updated);
    EXPECT_EQ(calculator.statusMessage(), "Saved \"Budget\".");

    run(presenter.saveCurrent("budget"));
    EXPECT_EQ(calculator.presets().size(), 2u) << "names match case-sensitively";
    // The new preset gets a generated id of 36 characters, the length of a UUID in text form, and
    // becomes the selected one.
    EXPECT_EQ(calculator.selectedPresetID().size(), 36u);

    // Cleared first, so that a blank name is shown to be ignored silently, with neither a status
    // nor an issue.
    calculator.statusMessage.set(std::nullopt);
    for (const char* blank : {"   ", " \n\t"}) {
        run(presenter.saveCurrent(blank));
    }
    EXPECT_EQ(calculator.presets().size(), 2u);
    EXPECT_EQ(calculator.statusMessage(), std::nullopt);
    EXPECT_EQ(calculator.presetsIssue(), std::nullopt);
}

TEST_F(DpsPresetsRowPresenterTest, TwoEqualNamesOverwriteTheFirstListed) {
    store("older", "Tank");
    store("newer", "Tank");
    ASSERT_EQ(calculator.presets().front().id, "newer");
    run(presenter.saveCurrent("Tank"));
    ASSERT_EQ(calculator.presets().size(), 2u);
    EXPECT_EQ(calculator.selectedPresetID(), "newer");
    // Piety comes from the lane, as store() sets no prayer; its presence shows which of the two
    // presets was overwritten.
    EXPECT_EQ(calculator.presets().front().prayer, "piety");
    EXPECT_EQ(calculator.presets().back().prayer, std::nullopt) << "the second one is untouched";
}

TEST_F(DpsPresetsRowPresenterTest, NoPrayerOrPotionIsStoredAbsentAndLoadsAsNone) {
    lane.prayer = "none";
    lane.potion = "none";
    lane.prayerLevel = 52;
    run(presenter.saveCurrent("Plain"));
    const auto saved = *presenter.selectedPreset();
    EXPECT_EQ(saved.prayer, std::nullopt);
    EXPECT_EQ(saved.potion, std::nullopt);
    EXPECT_EQ(saved.levels.prayer, 52);

    // The lane is changed after saving, so the "none" values below must have been written by the
    // load.
    lane.prayer = "rigour";
    lane.potion = "ranging";
    presenter.applySelected();
    EXPECT_EQ(lane.prayer, "none");
    EXPECT_EQ(lane.potion, "none");
}

TEST_F(DpsPresetsRowPresenterTest, LoadingReplacesTheLoadoutAndKeepsStanceSlayerAndAMissingPrayerLevel) {
    store("a", "Budget");
    lane.stance = DpsStance::defensive;
    lane.onSlayerTask = true;
    lane.prayerLevel = 43;
    lane.spell = "fire-surge";
    lane.loadout = {{DpsEquipmentSlot::head, 10828}, {DpsEquipmentSlot::weapon, 4151}};
    calculator.levelsSource.set(FactSource::synced);

    // The preset has no prayer level, so 43 survives while the other four levels are replaced. Its
    // missing spell and gear are not skipped in the same way: they clear what the lane held. The
    // load also counts as a manual edit, so the levels no longer pass as synced.
    presenter.applySelected();
    EXPECT_EQ(lane.style, DpsCombatStyle::stab);
    EXPECT_EQ(lane.stance, DpsStance::defensive);
    EXPECT_TRUE(lane.onSlayerTask);
    EXPECT_EQ(std::vector<std::int64_t>(
                  {lane.attackLevel, lane.strengthLevel, lane.rangedLevel, lane.magicLevel, lane.prayerLevel}),
              std::vector<std::int64_t>({80, 81, 82, 83, 43}));
    EXPECT_EQ(lane.spell, std::nullopt);
    EXPECT_TRUE(lane.loadout.empty());
    EXPECT_TRUE(calculator.userDidEditLoadout());
    EXPECT_EQ(calculator.levelsSource(), FactSource::manual);
    EXPECT_EQ(calculator.statusMessage(), "Loaded \"Budget\".");
}

TEST_F(DpsPresetsRowPresenterTest, FileErrorsShowUnderTheModelsIssueAndAnImportClearsThem) {
    presenter.beginImport();
    presenter.importPicked(LoadoutImportFile::Outcome(std::string("not JSON")));
    EXPECT_EQ(presenter.issueLine(), "not JSON");
    // The model's issue hides the file error, which is only seen when the model has none.
    calculator.presetsIssue.set("locked");
    EXPECT_EQ(presenter.issueLine(), "locked");
    calculator.presetsIssue.set(std::nullopt);

    const auto listed = calculator.presets();
    const auto status = calculator.statusMessage();
    presenter.beginImport();
    // An empty outcome means that no file was picked: the earlier file error is gone, and list,
    // status and lane stay as they were.
    presenter.importPicked(std::nullopt);
    EXPECT_EQ(presenter.issueLine(), std::nullopt);
    EXPECT_FALSE(presenter.importEnvelope());
    EXPECT_EQ(calculator.presets(), listed);
    EXPECT_EQ(calculator.statusMessage(), status);
    EXPECT_EQ(laneWrites, 0);
}

TEST_F(DpsPresetsRowPresenterTest, ImportCommitStoresAndLoadsOrAnswersWhy) {
    profile.reset();
    EXPECT_EQ(commit(envelope("Tbow")), "No active profile.");
    profile = "p1";

    fixture.store->failSaves = true;
    EXPECT_EQ(commit(envelope("Tbow")), "disk full");
    // A failed save leaves no half-imported preset in the list.
    EXPECT_TRUE(calculator.presets().empty());
    fixture.store->failSaves = false;

    // Success stores the preset and also loads it, which is why the status says "Loaded" and the
    // lane holds the file's style, two items and prayer level.
    EXPECT_EQ(commit(envelope("Tbow")), std::nullopt);
    EXPECT_EQ(names(), std::vector<std::string>{"Tbow"});
    EXPECT_EQ(calculator.statusMessage(), "Loaded \"Tbow\".");
    EXPECT_EQ(lane.style, DpsCombatStyle::ranged);
    EXPECT_EQ(lane.loadout.size(), 2u);
    EXPECT_EQ(lane.prayerLevel, 77);
}

TEST_F(DpsPresetsRowPresenterTest, DeleteActsAtOnceAndEveryButtonWaitsWhileAnActionRuns) {
    store("a", "A");
    store("b", "B");
    store("c", "C");
    startDetached(presenter.deleteSelected());
    // Checked before the pump, while the delete is still suspended. C was stored last and is the
    // selected preset, so B and A remain, and remove is enabled again afterwards.
    EXPECT_TRUE(presenter.busy());
    EXPECT_EQ(presenter.buttons(), PresetsRowButtons{});
    fixture.pump();
    EXPECT_FALSE(presenter.busy());
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(calculator.statusMessage(), "Deleted preset.");
    EXPECT_TRUE(presenter.buttons().remove);
}

TEST_F(DpsPresetsRowPresenterTest, ASwitchOfProfileReloadsAndNoProfileEmptiesTheList) {
    store("a", "Budget");
    profile = "p2";
    run(presenter.reload());
    EXPECT_TRUE(calculator.presets().empty());
    EXPECT_EQ(calculator.selectedPresetID(), "");
    profile = "p1";
    run(presenter.reload());
    EXPECT_EQ(calculator.selectedPresetID(), "a");
    profile.reset();
    run(presenter.reload());
    EXPECT_TRUE(calculator.presets().empty());
    EXPECT_EQ(calculator.selectedPresetID(), "");
    EXPECT_EQ(presenter.buttons(), PresetsRowButtons{});

    // A reload asked for while one runs runs again for the profile active then.
    profile = "p1";
    // Both reloads start before the pump, the first under p1, which has a preset. An empty list
    // shows that the result for p2 is the one that stays.
    startDetached(presenter.reload());
    profile = "p2";
    startDetached(presenter.reload());
    fixture.pump();
    EXPECT_TRUE(calculator.presets().empty());
}

TEST_F(DpsPresetsRowPresenterTest, AnExportThatCannotEncodeSaysSo) {
    DpsLoadoutPreset broken;
    broken.id = "x";
    // The byte 0xff never occurs in valid UTF-8, so the name cannot be written as JSON text. The
    // preset is set on the model directly, without going through the store.
    broken.name = "Bad \xff name";
    calculator.presets.set({broken});
    calculator.selectedPresetID.set("x");
    EXPECT_EQ(presenter.exportBytes(), std::nullopt);
    ASSERT_TRUE(presenter.issueLine());
    EXPECT_TRUE(presenter.issueLine()->starts_with("Export failed: ")) << *presenter.issueLine();
}

TEST(LoadoutFileNameTest, NamesBecomeLowerCaseSlugs) {
    // Runs of other characters become one hyphen and hyphens at the ends are dropped: in "Zulrah
    // Mage (2)" the space and bracket give a single hyphen and the closing bracket gives none. A
    // name with nothing left falls back to "loadout".
    const std::pair<const char*, const char*> cases[] = {
        {"Zulrah Mage (2)", "zulrah-mage-2.orvaners-loadout.json"},
        {"  --Bandos!!  ", "bandos.orvaners-loadout.json"},
        {"Ahrim's", "ahrim-s.orvaners-loadout.json"},
        {"TOB_Scythe-2024", "tob-scythe-2024.orvaners-loadout.json"},
        {"**", "loadout.orvaners-loadout.json"},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(LoadoutSharing::fileName(name), file) << name;
    }
}

}  // namespace
}  // namespace orvane
