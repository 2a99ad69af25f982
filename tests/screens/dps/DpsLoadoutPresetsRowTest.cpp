/*
 * Takes the presets row from a button click to the stored preset and back, inside a real lane
 * input stack. An import runs from the chosen path through decoding and a confirmation sheet to
 * the store, and then into the lane; an export writes the selected preset to the chosen path. A
 * fake answers the file dialogs, and a store fixture over a temporary directory can be told to
 * fail. Saves, loads and deletes finish asynchronously, so a test pumps the fixture after an
 * action before it reads the result. Presets belong to a profile, which the fixture sets first.
 */
#include "screens/dps/DpsLoadoutPresetsRow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <fstream>

#include "features/dps/LoadoutSharing.h"
#include "features/dps/PreviewDpsCalculatorScreenModel.h"
#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/LoadoutImportConfirmationSheet.h"
#include "support/DpsPresetsFixture.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Answers the dialogs with set paths and records what was asked.
class LoadoutFileDialogsFake final : public ExportDialogs {
public:
    // An unset path is returned as nullopt, which is how a cancelled dialog looks to the row.
    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& filter) override {
        proposedName = proposedFileName;
        saveFilter = filter;
        return savePath;
    }
    std::optional<QString> chooseOpenPath(const QString& message, const QString& filter) override {
        openMessage = message;
        openFilter = filter;
        return openPath;
    }
    // Collected so that a test can show that no error box was raised.
    void showError(const QString& message, const QString&) override { errors << message; }

    std::optional<QString> savePath;
    std::optional<QString> openPath;
    QString proposedName, saveFilter, openMessage, openFilter;
    QStringList errors;
};

// Writes the JSON by hand, so imports are tested against fixed text and not against the exporter.
// Two slots give "head":1000,"cape":1001. The key table has eight entries, so slots must lie
// between 0 and 8. The name goes in unescaped, and extra is placed as it stands beside the worn
// items, so it has to begin with a comma.
std::string loadoutFileText(const std::string& name, int slots, const std::string& extra = "", int version = 1) {
    static const char* const keys[] = {"head", "cape", "amulet", "weapon", "body", "legs", "gloves", "boots"};
    std::string worn;
    for (int i = 0; i < slots; ++i) {
        worn += std::string(i > 0 ? "," : "") + "\"" + keys[i] + "\":" + std::to_string(1000 + i);
    }
    return R"({"format":"orvaners-loadout","format_version":)" + std::to_string(version) +
           R"(,"exported_at":"2025-03-01T12:00:00Z","kind":"dps_loadout",)" + R"("loadout":{"name":")" + name +
           R"(","style":"crush","levels":{"attack":90,"strength":91,"ranged":70,"magic":71,"prayer":74},)" +
           R"("loadout":{)" + worn + "}" + extra + "}}";
}

class DpsPresetsRowFixture : public ::testing::Test {
protected:
    // The stack is already built when this body runs, so the row learns of the profile through the
    // change. The fake dialogs must be in place before a test clicks anything, and the pump lets
    // the profile's presets load.
    DpsPresetsRowFixture() {
        model.setActiveProfileID("p1");
        row()->setFileDialogs(&dialogs);
        stack.show();
        fixture.pump();
    }

    DpsLoadoutPresetsRow* row() const { return stack.presetsRow(); }
    OrvaneButton* button(const char* name) const { return row()->findChild<OrvaneButton*>(QString::fromLatin1(name)); }
    // A hidden label may still hold old text, so hidden counts as empty: the result is what a
    // player would see.
    QString issueText() const {
        auto* issue = row()->findChild<PlainLabel*>(QStringLiteral("dps-presets-issue"));
        return issue->isHidden() ? QString() : issue->text();
    }
    QString statusText() const {
        auto* status = row()->findChild<PlainLabel*>(QStringLiteral("dps-presets-status"));
        return status->isHidden() ? QString() : status->text();
    }
    QString writeFile(const QString& name, const std::string& bytes) {
        const auto path = QString::fromStdString((fixture.dir / name.toStdString()).string());
        // Binary mode keeps the bytes exactly as given, including broken UTF-8. The temporary
        // stream closes at the end of the statement, so the file is complete before its path is
        // returned.
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }
    void importPath(const QString& path) {
        // The path is set before the click, because the row asks the dialog for it while handling
        // that click.
        dialogs.openPath = path;
        QTest::mouseClick(button("dps-preset-import"), Qt::LeftButton);
    }
    // Saves through the calculator instead of the row's buttons, so a test can begin with presets
    // under ids it knows.
    void storePreset(std::string id, std::string name) {
        DpsLoadoutPreset preset;
        preset.id = std::move(id);
        preset.profileID = "p1";
        preset.name = std::move(name);
        preset.style = DpsCombatStyle::magic;
        preset.levels = {70, 71, 72, 99, 77};
        preset.loadout = {{DpsEquipmentSlot::weapon, 21006}, {DpsEquipmentSlot::cape, 21791}};
        preset.prayer = "augury";
        preset.spell = "fire-surge";
        // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in
        // the coroutine's frame, whereas captures would die with the temporary lambda while the
        // save was still suspended.
        startDetached([](DpsCalculatorModel& calculator, DpsLoadoutPreset made) -> Task<void> {
            auto save = calculator.savePreset(std::move(made));
            co_await save;
        }(model.calculator(), std::move(preset)));
        fixture.pump();
    }

    // The order of these members matters. The store fixture and the stack are built on the model,
    // and destruction runs backwards, so the stack goes first while the dialogs and the model it
    // uses still exist.
    PreviewDpsCalculatorScreenModel model;
    testing::DpsPresetsStore fixture{model.calculator()};
    LoadoutFileDialogsFake dialogs;
    DpsLaneInputStack stack{model, true, 2};
};

using LoadoutImportFlowTest = DpsPresetsRowFixture;
using LoadoutExportFlowTest = DpsPresetsRowFixture;
using DpsLoadoutPresetsRowTest = DpsPresetsRowFixture;

TEST_F(LoadoutImportFlowTest, RefusedFilesShowWhyAndStoreNothing) {
    const std::string notJSON = "{\"format\": ";
    // The byte c3 opens a two-byte UTF-8 sequence, but 28 is not a valid second byte, so the text
    // as a whole is not UTF-8 although its JSON structure is sound.
    const std::string notUTF8 = loadoutFileText("Bad \xc3\x28", 1);
    // Each file goes wrong at a different stage: reading the text, its shape, private details, the
    // version and the size. The huge file is 2 MiB of spaces, which is not JSON either, yet the
    // player is told about its size.
    const struct {
        const char* file;
        std::string bytes;
        std::string message;
    } cases[] = {
        // Said in the player's words, never as the reader's parse error.
        {"broken.json", notJSON, "This file is not an Orvane RS loadout: its text is not JSON, or it is damaged."},
        {"latin.json", notUTF8, "This file is not an Orvane RS loadout: its text is not JSON, or it is damaged."},
        {"shapeless.json", R"({"format": 7})",
         "This file is not a complete Orvane RS loadout: some of its details are missing or unreadable."},
        {"personal.json", loadoutFileText("Mine", 2, R"(,"RSN":"Zezima")"),
         "Loadouts cannot include profile IDs, RSNs, or personal progress."},
        {"future.json", loadoutFileText("Later", 2, "", 2),
         "This loadout uses format version 2, which Orvane RS does not support yet."},
        {"huge.json", std::string(2 * 1024 * 1024, ' '), "This file is too large to be an Orvane RS loadout."},
    };
    for (const auto& refused : cases) {
        importPath(writeFile(QString::fromLatin1(refused.file), refused.bytes));
        EXPECT_EQ(dialogs.openMessage, QStringLiteral("Choose an Orvane RS DPS loadout"));
        EXPECT_EQ(dialogs.openFilter, QStringLiteral("JSON (*.json)"));
        EXPECT_EQ(issueText().toStdString(), refused.message) << refused.file;
        // A refused file must not get as far as the confirmation sheet.
        EXPECT_EQ(row()->importSheet(), nullptr) << refused.file;
    }
    EXPECT_TRUE(model.calculator().presets().empty());

    // With no path the dialog counts as cancelled. The message from the last refused file is still
    // showing at this point.
    dialogs.openPath.reset();
    QTest::mouseClick(button("dps-preset-import"), Qt::LeftButton);
    EXPECT_EQ(issueText(), QString()) << "cancelling clears the last error";
}

TEST_F(LoadoutImportFlowTest, AConfirmedFileIsStoredAndLoadedIntoTheLane) {
    importPath(writeFile(QStringLiteral("eight.json"), loadoutFileText("Maul special", 8)));
    auto* sheet = row()->importSheet();
    ASSERT_NE(sheet, nullptr);
    auto* count = sheet->findChild<PlainLabel*>(QStringLiteral("dps-loadout-import-count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("8 equipped slots"));

    QTest::mouseClick(sheet->addButton(), Qt::LeftButton);
    fixture.pump();
    // Runs any pending deleteLater, so the checks below see the row once a closed sheet is really
    // gone. The sheet pointer must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(model.calculator().presets().size(), 1u);
    EXPECT_EQ(model.calculator().presets().front().name, "Maul special");
    // Confirming does two things: the preset is stored, and its eight items and crush style are
    // put into the lane.
    EXPECT_EQ(stack.lane().loadout.size(), 8u);
    EXPECT_EQ(stack.lane().style, DpsCombatStyle::crush);
    EXPECT_EQ(statusText(), QStringLiteral("Loaded \"Maul special\"."));
    EXPECT_EQ(row()->importSheet(), nullptr);
    // The decoded file is dropped along with the sheet, so a later import starts clean.
    EXPECT_FALSE(row()->presenter().importEnvelope());
}

TEST_F(LoadoutImportFlowTest, AFailedStoreKeepsTheSheetOpenUntilTheNextCommitClearsTheBanner) {
    importPath(writeFile(QStringLiteral("one.json"), loadoutFileText("Solo", 1)));
    auto* sheet = row()->importSheet();
    ASSERT_NE(sheet, nullptr);
    fixture.store->failSaves = true;
    sheet->commit();
    // Both buttons are off while the save is under way, so it can be neither started twice nor
    // cancelled halfway.
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    fixture.pump();
    // The same sheet has to be open still, not a fresh one, so the player can try again without
    // choosing the file a second time.
    ASSERT_EQ(row()->importSheet(), sheet);
    EXPECT_EQ(sheet->errorMessage(), QStringLiteral("disk full"));
    EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("dps-loadout-import-failure")), nullptr);
    EXPECT_TRUE(sheet->addButton()->isEnabled());

    fixture.store->failSaves = false;
    sheet->commit();
    // The old error goes as soon as the new attempt starts; the pump that completes the save comes
    // later.
    EXPECT_EQ(sheet->errorMessage(), QString());
    EXPECT_EQ(sheet->findChild<QWidget*>(QStringLiteral("dps-loadout-import-failure")), nullptr);
    fixture.pump();
    EXPECT_EQ(model.calculator().presets().size(), 1u);
}

TEST_F(LoadoutImportFlowTest, ThePreviewCountsSlotsAndNeedsAProfile) {
    // No equipped slots gives three labels and one slot gives four. The extra label is the slot
    // count, which is left out at zero and is singular for one.
    for (const auto& [slots, lines] : {std::pair{0, 3}, std::pair{1, 4}}) {
        const auto envelope = LoadoutSharing::decode(loadoutFileText("Bare", slots));
        // No profile is given, so there is nowhere to store the loadout: Add stays off while
        // Cancel still works. The commit handler is there to satisfy the constructor and never
        // runs in this test.
        LoadoutImportConfirmationSheet sheet(
            envelope, std::nullopt,
            [](OrvaneRSLoadoutEnvelope) -> Task<std::optional<std::string>> { co_return std::nullopt; });
        auto* panel = sheet.findChild<OrvanePanel*>(QStringLiteral("dps-loadout-import-preview"));
        const auto labels = panel->findChildren<PlainLabel*>();
        ASSERT_EQ(labels.size(), lines) << slots;
        if (slots == 1) {
            EXPECT_EQ(labels.last()->text(), QStringLiteral("1 equipped slot"));
        }
        EXPECT_FALSE(sheet.addButton()->isEnabled());
        EXPECT_TRUE(sheet.cancelButton()->isEnabled());
    }
}

TEST_F(LoadoutExportFlowTest, AnExportedPresetImportsAsAnEqualLoadout) {
    storePreset("a", "Zulrah Mage (2)");
    // Copied before the export so that the comparison at the end has a fixed reference.
    const auto original = model.calculator().presets().front();
    const auto path = QString::fromStdString((fixture.dir / "shared.json").string());
    dialogs.savePath = path;
    QTest::mouseClick(button("dps-preset-export"), Qt::LeftButton);
    // The proposed name comes from the preset's: lower case, hyphens for spaces and no brackets,
    // so "Zulrah Mage (2)" becomes zulrah-mage-2 before the suffix.
    EXPECT_EQ(dialogs.proposedName, QStringLiteral("zulrah-mage-2.orvaners-loadout.json"));
    EXPECT_EQ(dialogs.saveFilter, QStringLiteral("JSON (*.json)"));
    EXPECT_EQ(issueText(), QString());

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Searches the raw bytes, so a profile id or RSN would be found at any depth of the file,
    // under any key and in either letter case.
    EXPECT_FALSE(QString::fromUtf8(bytes).contains(
        QRegularExpression(QStringLiteral("profile_?id|rsn"), QRegularExpression::CaseInsensitiveOption)));
    const auto envelope = LoadoutSharing::decode(bytes.toStdString());
    // The profile and the empty time passed here do not affect the result, as the checks below
    // compare just the contents of the loadout.
    const auto back = LoadoutSharing::makePreset("p1", *envelope.loadout, Instant{});
    EXPECT_EQ(back.name, original.name);
    EXPECT_EQ(back.style, original.style);
    EXPECT_EQ(back.levels, original.levels);
    EXPECT_EQ(back.loadout, original.loadout);
    EXPECT_EQ(back.prayer, original.prayer);
    EXPECT_EQ(back.potion, original.potion);
    EXPECT_EQ(back.spell, original.spell);
}

TEST_F(LoadoutExportFlowTest, AFailedWriteSaysSoAndLeavesTheFileBeneathWhole) {
    storePreset("a", "Budget");
    const auto blocker = writeFile(QStringLiteral("existing.json"), "earlier bytes");
    // The path treats an ordinary file as a folder, so opening it for writing has to fail whatever
    // rights the test runs with.
    dialogs.savePath = blocker + QStringLiteral("/budget.orvaners-loadout.json");
    QTest::mouseClick(button("dps-preset-export"), Qt::LeftButton);
    EXPECT_TRUE(issueText().startsWith(QStringLiteral("Export failed: "))) << issueText().toStdString();
    // The reason after the prefix depends on the system, so the test asks just that there is one.
    EXPECT_GT(issueText().size(), QStringLiteral("Export failed: ").size());
    QFile kept(blocker);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier bytes"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << "the row's issue line says it, not a box";
}

TEST_F(DpsLoadoutPresetsRowTest, ADoubleClickOnDeleteDeletesOnePreset) {
    storePreset("a", "A");
    storePreset("b", "B");
    storePreset("c", "C");
    auto* remove = button("dps-preset-delete");
    ASSERT_TRUE(remove->isEnabled());
    // The double click and the extra click all arrive before the pump, while the first delete is
    // still unfinished. They must not start another one, so three presets become two and not
    // fewer.
    QTest::mouseDClick(remove, Qt::LeftButton);
    QTest::mouseClick(remove, Qt::LeftButton);
    fixture.pump();
    EXPECT_EQ(model.calculator().presets().size(), 2u);
    EXPECT_EQ(statusText(), QStringLiteral("Deleted preset."));
    // The button has to work again once the delete is done and presets remain.
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(DpsLoadoutPresetsRowTest, MarkupInANameIsShownAsWritten) {
    const QString name = QStringLiteral("<b>x</b> & co");
    storePreset("a", name.toStdString());
    auto* picker = row()->dropdown();
    EXPECT_EQ(picker->selection(), name);
    QMenu menu;
    picker->populateMenu(menu);
    // The menu holds a placeholder entry at index 0, followed by the one preset.
    ASSERT_EQ(menu.actions().size(), 2);
    // Menus read a single ampersand as a shortcut marker, so it is doubled here to be drawn as
    // one. The dropdown's selection above keeps the name as it is.
    EXPECT_EQ(menu.actions().at(1)->text(), QStringLiteral("<b>x</b> && co"));
    auto* status = row()->findChild<PlainLabel*>(QStringLiteral("dps-presets-status"));
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
    EXPECT_EQ(status->text(), QStringLiteral("Saved \"") + name + QStringLiteral("\"."));

    // The same name then goes out to a file and back in, so the title of the import sheet is held
    // to the same rule.
    const auto path = QString::fromStdString((fixture.dir / "markup.json").string());
    dialogs.savePath = path;
    QTest::mouseClick(button("dps-preset-export"), Qt::LeftButton);
    importPath(path);
    ASSERT_NE(row()->importSheet(), nullptr);
    auto* title = row()->importSheet()->findChild<PlainLabel*>(QStringLiteral("dps-loadout-import-title"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), name);
}

// Two presets may share a name; only the selected one is ticked.
TEST_F(DpsLoadoutPresetsRowTest, OfTwoPresetsOfOneNameOnlyTheSelectedIsTicked) {
    storePreset("a", "Max");
    storePreset("b", "Max");
    // Builds a fresh menu on each call, so the result reflects the selection at that moment. It
    // returns the positions of the ticked entries.
    const auto ticked = [this] {
        QMenu menu;
        row()->dropdown()->populateMenu(menu);
        std::vector<int> checked;
        for (int i = 0; i < menu.actions().size(); ++i) {
            if (menu.actions().at(i)->isChecked()) {
                checked.push_back(i);
            }
        }
        return checked;
    };
    // Gives the number of menu entries, placeholder included, so two presets make 3.
    const auto ids = [this] {
        QMenu menu;
        row()->dropdown()->populateMenu(menu);
        return menu.actions().size();
    };
    ASSERT_EQ(ids(), 3);
    const auto before = ticked();
    // A tick decided by name would mark both entries here, so the selection has to be matched by
    // something other than the name.
    ASSERT_EQ(before.size(), 1u);
    // Picking the other "Max" ticks that one alone.
    QMenu menu;
    row()->dropdown()->populateMenu(menu);
    // The presets sit at 1 and 2 after the placeholder, so the other one is whichever of the two
    // is not ticked now.
    const int other = before.front() == 1 ? 2 : 1;
    menu.actions().at(other)->trigger();
    fixture.pump();
    EXPECT_EQ(ticked(), std::vector<int>{other});
}

TEST_F(DpsLoadoutPresetsRowTest, TheNamePromptsSaveTheLaneAndRenameTheSelection) {
    QTest::mouseClick(button("dps-preset-save"), Qt::LeftButton);
    // The click returns with the prompt still open, which lets the test fill it in. A prompt that
    // blocked until answered would hang here.
    ASSERT_NE(row()->namePrompt(), nullptr);
    EXPECT_EQ(row()->namePrompt()->windowTitle(), QStringLiteral("Save loadout"));
    // The suggested name follows the lane's combat style, which is slash here.
    EXPECT_EQ(row()->namePrompt()->textValue(), QStringLiteral("Slash loadout"));
    // The spaces around the name are trimmed, so " Budget " is stored as "Budget".
    row()->namePrompt()->setTextValue(QStringLiteral(" Budget "));
    row()->namePrompt()->accept();
    fixture.pump();
    ASSERT_EQ(model.calculator().presets().size(), 1u);
    EXPECT_EQ(model.calculator().presets().front().name, "Budget");
    EXPECT_EQ(model.calculator().presets().front().levels.attack, stack.lane().attackLevel);

    // No preset is picked first: the one just saved is already selected, so the rename applies to
    // it.
    QTest::mouseClick(button("dps-preset-rename"), Qt::LeftButton);
    ASSERT_NE(row()->namePrompt(), nullptr);
    EXPECT_EQ(row()->namePrompt()->windowTitle(), QStringLiteral("Rename preset"));
    EXPECT_EQ(row()->namePrompt()->textValue(), QStringLiteral("Budget"));
    row()->namePrompt()->setTextValue(QStringLiteral("Tank"));
    row()->namePrompt()->accept();
    fixture.pump();
    EXPECT_EQ(model.calculator().presets().front().name, "Tank");
    EXPECT_EQ(statusText(), QStringLiteral("Renamed to \"Tank\"."));
}

TEST_F(DpsLoadoutPresetsRowTest, AProfileSwitchReloadsAndNoProfileTurnsSavingOff) {
    storePreset("a", "Budget");
    model.setActiveProfileID("p2");
    fixture.pump();
    // The other profile has no presets, so the list falls back to its placeholder.
    EXPECT_EQ(row()->dropdown()->options(), QStringList{QStringLiteral("Select preset")});
    model.setActiveProfileID(std::nullopt);
    fixture.pump();
    // With no profile there is no owner for a new preset, so neither saving nor importing is on
    // offer.
    EXPECT_FALSE(button("dps-preset-save")->isEnabled());
    EXPECT_FALSE(button("dps-preset-import")->isEnabled());
    model.setActiveProfileID("p1");
    fixture.pump();
    // Coming back reloads the first profile's preset and selects it without a click, which is why
    // loading is available at once.
    EXPECT_EQ(row()->dropdown()->selection(), QStringLiteral("Budget"));
    EXPECT_TRUE(button("dps-preset-load")->isEnabled());
}

}  // namespace
}  // namespace orvane
