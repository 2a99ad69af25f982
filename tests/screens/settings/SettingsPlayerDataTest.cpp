/*
 * Clicks the player-data buttons of the settings page and checks the status line, the dialogs
 * asked for, the files written and the plans handed to the model. A test sets the answers on the
 * fake model, the scripted dialogs and the recording revealer first, clicks, then reads what they
 * recorded. Export encodes, asks for a path, then writes; import asks for a path, reads, then
 * opens a confirmation sheet whose choices become the plan. Tests that need the states in between
 * hold the model's work and release it step by step. The sheet is also built alone, without a
 * page.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakeSettingsPageModel.h"
#include "kit/ByteCountFormat.h"
#include "screens/settings/BackupFolderRevealer.h"
#include "screens/settings/PlayerImportConfirmationSheet.h"
#include "screens/settings/SettingsPage.h"
#include "screens/settings/SettingsPlayerDataPanel.h"
#include "storage/player/PlayerDataExporter.h"
#include "support/TempDirectory.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeSettingsPageModel;

// Answers the dialogs from fields; records what was asked.
class ScriptedPlayerDataDialogs final : public ExportDialogs {
public:
    // The name is recorded before the answer, so a test can tell a cancelled dialog from one that
    // was never opened.
    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString&) override {
        proposedNames << proposedFileName;
        return savePath;
    }
    std::optional<QString> chooseOpenPath(const QString&, const QString& filter) override {
        openFilters << filter;
        return openPath;
    }
    // No test here expects an entry: an empty list after a failed export shows that the failure
    // went to the status line and not to a dialog.
    void showError(const QString& message, const QString& detail) override { errors << message + ": " + detail; }

    // An empty path plays the player's cancel. Both paths start empty, so a test that sets neither
    // gets a cancelled dialog.
    std::optional<QString> savePath;
    std::optional<QString> openPath;
    QStringList proposedNames;
    QStringList openFilters;
    QStringList errors;
};

// Both calls answer before they return, so the whole chain from file manager to folder to notice
// has run by the time a click on the reveal button returns.
class RecordingRevealer final : public BackupFolderRevealer {
public:
    // Answering false is what sends the panel on to openFolder.
    void showInFileManager(const QUrl& folder, std::function<void(bool)> answered) override {
        shown << folder;
        answered(fileManagerAnswers);
    }
    void openFolder(const QUrl& folder, std::function<void(bool)> done) override {
        opened << folder;
        done(folderOpens);
    }

    bool fileManagerAnswers = true;
    bool folderOpens = true;
    QList<QUrl> shown;
    QList<QUrl> opened;
};

PlayerProfile playerDataProfile(const std::string& id, const std::string& name, bool active) {
    return {id, name, std::nullopt, AccountType::main, active, false, {}, {}};
}

// The exported profile is never active and the entry's other fields keep their defaults, so only
// id and name tell entries apart.
PlayerProfileExport playerDataEntry(const std::string& id, const std::string& name) {
    PlayerProfileExport entry;
    entry.profile = playerDataProfile(id, name, false);
    return entry;
}

// The page works on the model, dialogs and revealer by reference or pointer. It is declared after
// them, so it is destroyed first and never outlives what it uses.
class SettingsPlayerData : public ::testing::Test {
protected:
    void SetUp() override {
        model.profileList.set({playerDataProfile("a", "Main", true), playerDataProfile("b", "Alt", false)});
        // Only the path is set; the folder is not created. The reveal test depends on it being
        // absent at the start.
        model.backupFolder = folder / "Data" / "Backups";
        page = std::make_unique<SettingsPage>(model);
        page->setPlayerDataServices(&dialogs, &revealer);
        // Borrowed from the page and valid only as long as the page lives.
        panel = page->playerDataPanel();
    }
    std::optional<std::string> status() { return page->playerDataState().exportMessage.get(); }
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned. Binary mode keeps line ends as given.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Relies on a default envelope being encoded as format version 1. Each call writes export.json
    // again, so a second file in the same test replaces the first.
    std::string versionOneFile(std::vector<PlayerProfileExport> entries) {
        PlayerDataExportEnvelope envelope;
        envelope.profiles = std::move(entries);
        return writeFile("export.json", PlayerDataExporter::encode(envelope));
    }
    // A name that matches no button gives null, and the click that follows would then crash the
    // test instead of failing an expectation.
    OrvaneButton* button(const char* name) { return page->findChild<OrvaneButton*>(QString::fromUtf8(name)); }
    QLabel* statusLabel() { return page->findChild<QLabel*>(QStringLiteral("player-data-status")); }

    testing::TempDirectory folder;
    FakeSettingsPageModel model;
    ScriptedPlayerDataDialogs dialogs;
    RecordingRevealer revealer;
    std::unique_ptr<SettingsPage> page;
    SettingsPlayerDataPanel* panel = nullptr;
};

TEST_F(SettingsPlayerData, ExportProposesTheUtcDayAndWritesTheModelsBytes) {
    // 23:30 on 14 March 2025 five hours behind UTC is already the 15th in UTC.
    model.clockNow = std::chrono::sys_days{std::chrono::March / 15 / 2025} + 4h + 30min;
    model.exportBytes = std::string(1500, 'x');
    dialogs.savePath = QString::fromStdString((folder / "out.json").string());
    // Background work is not held in this test, so encoding, dialog and write are all finished
    // when the click returns.
    button("player-data-export")->click();

    EXPECT_EQ(dialogs.proposedNames, QStringList{"orvane-rs-export-2025-03-15.json"});
    std::ifstream written(folder / "out.json", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), model.exportBytes);
    // The size goes through the same formatter as the page, so the test checks the sentence and
    // not how 1500 bytes are worded.
    const std::string expected = "Exported " + formatByteCount(1500) + ".";
    EXPECT_EQ(status(), expected);
    // The page is never shown, so isVisible would be false for all its children. isVisibleTo asks
    // whether the label would show if the page did.
    EXPECT_TRUE(statusLabel()->isVisibleTo(page.get()));
    EXPECT_EQ(statusLabel()->text().toStdString(), expected);
}

TEST_F(SettingsPlayerData, ExportFailuresAndCancelsGoToTheStatusLine) {
    EXPECT_FALSE(statusLabel()->isVisibleTo(page.get()));
    // Without a store the export stops before the dialog, so the player is not asked for a path
    // that could not be used.
    model.hasStore = false;
    button("player-data-export")->click();
    EXPECT_EQ(status(), "Export failed: The application data directory is unavailable.");
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());

    model.hasStore = true;
    // An older message is planted so that the cancel below can be seen to leave it alone, neither
    // clearing nor replacing it.
    page->playerDataState().exportMessage.set("Import failed: earlier");
    dialogs.savePath.reset();
    button("player-data-export")->click();
    EXPECT_EQ(dialogs.proposedNames.size(), 1);
    EXPECT_EQ(status(), "Import failed: earlier");

    // The parent folder does not exist, so the dialog succeeds and the write is what fails.
    dialogs.savePath = QString::fromStdString((folder / "no-such-folder" / "out.json").string());
    button("player-data-export")->click();
    ASSERT_TRUE(status().has_value());
    // rfind from position 0 can only match at the start, which makes this a prefix test. The
    // reason after the prefix is left open.
    EXPECT_EQ(status()->rfind("Export failed: ", 0), 0u) << *status();
}

TEST_F(SettingsPlayerData, ImportOpensTheSheetOnlyForAReadableFile) {
    PlayerDataExportEnvelope envelope;
    auto text = PlayerDataExporter::encode(envelope);
    // The searched text is 19 characters long, so exactly the key and its number are replaced. If
    // the encoder's spacing changed, find would return npos and replace would throw, so the test
    // cannot go on with an unaltered file.
    text.replace(text.find("\"format_version\": 1"), 19, "\"format_version\": 2");
    dialogs.openPath = QString::fromStdString(writeFile("v2.json", text));
    button("player-data-import")->click();
    EXPECT_EQ(dialogs.openFilters, QStringList{"JSON (*.json)"});
    EXPECT_EQ(status(), "Import failed: Unsupported export format version 2. Orvane RS only imports version 1.");
    EXPECT_EQ(page->importSheet(), nullptr);

    dialogs.openPath = QString::fromStdString(versionOneFile({playerDataEntry("x", "Iron")}));
    button("player-data-import")->click();
    ASSERT_NE(page->importSheet(), nullptr);
    // The decoded file waits in the page's state while the sheet is open; cancelling and a
    // successful import both clear it.
    EXPECT_TRUE(page->playerDataState().importEnvelope.get() != nullptr);

    // Cancel clears the pending file and the status line stays; the same file opens again.
    page->importSheet()->cancelButton()->click();
    EXPECT_EQ(page->importSheet(), nullptr);
    EXPECT_FALSE(page->playerDataState().importEnvelope.get() != nullptr);
    EXPECT_EQ(status(), "Import failed: Unsupported export format version 2. Orvane RS only imports version 1.");
    button("player-data-import")->click();
    EXPECT_NE(page->importSheet(), nullptr);

    // A cancelled open dialog changes nothing.
    page->importSheet()->cancelButton()->click();
    dialogs.openPath.reset();
    button("player-data-import")->click();
    EXPECT_EQ(page->importSheet(), nullptr);
}

// The encoding, the write and the reading run off the window's thread: the
// panel says what it is doing once it takes a moment, the buttons stay
// enabled and a second press waits for the transfer under way.
TEST_F(SettingsPlayerData, ExportAndImportRunOffTheWindowWithAProgressLine) {
    // Background jobs now queue in heldBackground until finishBackground releases them, which lets
    // the test look at the page in mid-transfer.
    model.holdBackground = true;
    // With no delay the progress line is due at the next turn of the event loop, so the single
    // processEvents below is enough to show it.
    panel->setProgressDelay(0ms);
    page->playerDataState().exportMessage.set("Exported 1 KB.");
    model.exportBytes = std::string(3000, 'x');
    dialogs.savePath = QString::fromStdString((folder / "out.json").string());
    button("player-data-export")->click();
    EXPECT_TRUE(panel->isTransferring());
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());  // the bytes are not there yet
    QCoreApplication::processEvents();
    // The label shows the progress text over the older "Exported 1 KB." message while the transfer
    // runs.
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("Exporting player data\u2026"));
    EXPECT_TRUE(button("player-data-export")->isEnabled());
    button("player-data-export")->click();
    button("player-data-import")->click();
    // Still the one encoding job: neither the second export press nor the import press queued
    // another, and the import press opened no dialog.
    EXPECT_EQ(model.heldBackground.size(), 1u);
    EXPECT_TRUE(dialogs.openFilters.isEmpty());

    model.finishBackground();  // encoded: the save dialog, then the write goes off the window
    EXPECT_EQ(dialogs.proposedNames.size(), 1);
    // The path is chosen but the write is a second held job, so nothing is on disk until the next
    // release.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.json"));
    model.finishBackground();
    EXPECT_FALSE(panel->isTransferring());
    EXPECT_EQ(std::filesystem::file_size(folder / "out.json"), 3000u);
    EXPECT_EQ(status(), "Exported " + formatByteCount(3000) + ".");
    EXPECT_EQ(statusLabel()->text().toStdString(), *status());

    // A crafted file is refused in the player's words, off the window too.
    dialogs.openPath = QString::fromStdString(writeFile("deep.json", std::string(100'000, '[')));
    button("player-data-import")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("Reading the player record\u2026"));
    // One release completes the import, where the export needed two with the dialog between them.
    model.finishBackground();
    EXPECT_FALSE(panel->isTransferring());
    EXPECT_EQ(status(), "Import failed: The file is not a player record export: its data nests more than 64 levels deep.");
    EXPECT_EQ(page->importSheet(), nullptr);
}

TEST_F(SettingsPlayerData, RevealCreatesTheFolderAndShowsIt) {
    // Guards the test itself: if the folder were already there, the check after the click would
    // prove nothing.
    ASSERT_FALSE(std::filesystem::exists(model.backupFolder));
    button("player-data-reveal")->click();
    EXPECT_TRUE(std::filesystem::is_directory(model.backupFolder));
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(model.backupFolder.string()));
    EXPECT_EQ(revealer.shown, QList<QUrl>{url});
    EXPECT_TRUE(url.toString().startsWith("file:///"));
    EXPECT_TRUE(revealer.opened.isEmpty());

    // The file manager now declines, so the second press falls back to opening the folder. That
    // succeeds, so no notice appears.
    revealer.fileManagerAnswers = false;
    button("player-data-reveal")->click();
    EXPECT_EQ(revealer.opened, QList<QUrl>{url});
    EXPECT_EQ(page->findChild<QMessageBox*>(QStringLiteral("backup-folder-unrevealed")), nullptr);

    // Neither the file manager nor the folder's handler: the player is told
    // where the folder is, and can copy its path.
    revealer.folderOpens = false;
    button("player-data-reveal")->click();
    // The notice does not block: the click has returned while the box is still a child of the
    // page, which is how the test can find it and press its copy button.
    auto* notice = page->findChild<QMessageBox*>(QStringLiteral("backup-folder-unrevealed"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->informativeText().endsWith(QString::fromStdString(model.backupFolder.string())));
    notice->findChild<QAbstractButton*>(QStringLiteral("backup-folder-copy-path"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(model.backupFolder.string()));
    revealer.folderOpens = true;

    // Without a store the press must try neither route, although both would now be free to answer.
    model.hasStore = false;
    revealer.shown.clear();
    revealer.opened.clear();
    button("player-data-reveal")->click();
    EXPECT_TRUE(revealer.shown.isEmpty());
    EXPECT_TRUE(revealer.opened.isEmpty());
}

TEST_F(SettingsPlayerData, BackupRowFollowsTheModel) {
    auto* line = page->findChild<QLabel*>(QStringLiteral("player-data-backup"));
    EXPECT_EQ(line->text(), "The first backup is created before the next database launch.");
    // Setting the published value updates the existing label at once; no click or event processing
    // is needed.
    model.lastBackup.set(std::chrono::sys_days{std::chrono::March / 14 / 2025} + 9h);
    // Only the opening words and the year are checked, as the rest may vary with locale and time
    // zone. 09:00 UTC on 14 March falls in 2025 in every zone.
    EXPECT_TRUE(line->text().startsWith("Last backup ")) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains("2025"));
}

// Picks the option at `index` as the player does through the menu.
void pickImportMode(OrvaneDropdown* picker, int index) {
    // The menu is never shown; triggering the action is enough to make the choice. With the
    // profiles Main and Alt the indexes are 0 for a new profile, 1 for Replace Main, 2 for Replace
    // Alt and 3 for Skip.
    QMenu menu;
    picker->populateMenu(menu);
    menu.actions().at(index)->trigger();
}

TEST(PlayerImportConfirmationSheet, ChoicesAndTheImportButton) {
    FakeSettingsPageModel model;
    PlayerDataExportEnvelope envelope;
    envelope.profiles = {playerDataEntry("x", "Iron"), playerDataEntry("y", "Skiller")};
    PlayerImportConfirmationSheet sheet(model, envelope,
                                        {playerDataProfile("a", "Main", true), playerDataProfile("b", "Alt", false)});

    ASSERT_EQ(sheet.modePickers().size(), 2u);
    // Every imported entry is offered the same targets, in the order of the existing profiles, and
    // starts as a new profile so that nothing is overwritten unless the player picks it.
    for (auto* picker : sheet.modePickers()) {
        EXPECT_EQ(picker->options(), (QStringList{"Import as new profile", "Replace Main", "Replace Alt", "Skip"}));
        EXPECT_EQ(picker->selection(), "Import as new profile");
    }
    EXPECT_TRUE(sheet.importButton()->isEnabled());
    // Skipping one entry would leave the other to import; with both skipped the plan is empty and
    // the button goes dead. One real choice brings it back.
    pickImportMode(sheet.modePickers()[0], 3);
    pickImportMode(sheet.modePickers()[1], 3);
    EXPECT_FALSE(sheet.importButton()->isEnabled());
    pickImportMode(sheet.modePickers()[1], 1);
    EXPECT_TRUE(sheet.importButton()->isEnabled());

    sheet.importButton()->click();
    ASSERT_EQ(model.committedPlans.size(), 1u);
    // Skipped entries are left out of the plan, not passed on with a skip mode: two entries in the
    // file, one in the plan.
    ASSERT_EQ(model.committedPlans[0].size(), 1u);
    EXPECT_EQ(model.committedPlans[0][0].entry.profile.name, "Skiller");
    // The picker shows the name Main, but the plan carries that profile's id.
    EXPECT_EQ(model.committedPlans[0][0].mode, PlayerProfileImportMode::replaceExisting("a"));
}

// With no entries there is nothing to plan, so the button is disabled from the start, as it is
// when everything is skipped.
TEST(PlayerImportConfirmationSheet, AnEmptyFileOffersNoImport) {
    FakeSettingsPageModel model;
    PlayerImportConfirmationSheet sheet(model, PlayerDataExportEnvelope{}, {playerDataProfile("a", "Main", true)});
    EXPECT_FALSE(sheet.importButton()->isEnabled());
}

TEST_F(SettingsPlayerData, AFailedImportKeepsTheSheetAndASuccessfulOneReports) {
    dialogs.openPath =
        QString::fromStdString(versionOneFile({playerDataEntry("x", "Iron"), playerDataEntry("y", "Alt")}));
    button("player-data-import")->click();
    auto* sheet = page->importSheet();
    ASSERT_NE(sheet, nullptr);
    // The first entry replaces Main while the second keeps its default, so the plan holds both
    // kinds of import.
    pickImportMode(sheet->modePickers()[0], 1);

    // The fake holds the commit open until finishImport. Both buttons stay disabled meanwhile, so
    // the plan cannot be sent twice or dropped halfway.
    sheet->importButton()->click();
    EXPECT_FALSE(sheet->importButton()->isEnabled());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    // The first value is the success message and the second the failure; each call here fills just
    // one.
    model.finishImport({std::nullopt, "No profile has the id a."});
    // The same sheet object must remain, since a rebuilt one would lose the player's choices.
    ASSERT_EQ(page->importSheet(), sheet);
    auto* banner = sheet->findChild<OrvaneWarningBanner*>(QStringLiteral("player-import-failure"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(sheet->failureText(), "No profile has the id a.");
    EXPECT_TRUE(sheet->importButton()->isEnabled());
    EXPECT_TRUE(sheet->cancelButton()->isEnabled());
    EXPECT_EQ(sheet->modePickers()[0]->selection(), "Replace Main");
    // The failure belongs to the banner on the sheet; the page's status line changes only on
    // success.
    EXPECT_FALSE(status().has_value());

    sheet->importButton()->click();
    ASSERT_EQ(model.committedPlans.size(), 2u);
    // Trying again sends an identical plan, so the failed attempt altered nothing in the choices.
    EXPECT_EQ(model.committedPlans[0], model.committedPlans[1]);
    model.finishImport({"Imported 2 profiles.", std::nullopt});
    EXPECT_EQ(page->importSheet(), nullptr);
    EXPECT_FALSE(page->playerDataState().importEnvelope.get() != nullptr);
    EXPECT_EQ(status(), "Imported 2 profiles.");
    EXPECT_EQ(statusLabel()->text(), "Imported 2 profiles.");
}

}  // namespace
}  // namespace orvane
