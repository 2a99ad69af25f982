/*
 * Exercises the dialog for logging an attempt by hand: its defaults, input checks, saving,
 * cancelling and layout. Tests fill in fields or pick menu options, press save, and compare the
 * banner with the raw JSON rows read back from the player database. Refused input is answered
 * during the click, while a real save is asynchronous and has to be waited for. Two tests build
 * their own harness to get a missing profile or a missing store, and one opens the dialog from the
 * attempts page to follow a saved attempt back to the selection.
 */
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "features/attempts/AttemptTrendsModel.h"
#include "screens/attempts/AttemptDetailView.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "screens/attempts/ManualAttemptSheet.h"
#include "storage/player/PlayerDatabaseError.h"
#include "support/AttemptsToolFixture.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using testing::AttemptsToolFixture;

// Fills a temporary menu from the dropdown and copies the texts out, in menu order, before that
// menu is destroyed. No popup has to be opened.
QStringList sheetMenuLabels(OrvaneDropdown& dropdown) {
    QMenu menu;
    dropdown.populateMenu(menu);
    QStringList labels;
    for (QAction* action : menu.actions()) {
        labels.push_back(action->text());
    }
    return labels;
}

// Triggers the first action with this exact label, as a click on it would. An unknown label
// records a failure but does not stop the test, so later checks may fail as well.
void pickSheetOption(OrvaneDropdown& dropdown, const QString& label) {
    QMenu menu;
    dropdown.populateMenu(menu);
    for (QAction* action : menu.actions()) {
        if (action->text() == label) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no option " << label.toStdString();
}

// Returns the banner's texts in order, title first, or an empty list when there is no banner.
QStringList bannerTexts(const ManualAttemptSheet& sheet) {
    QStringList texts;
    if (sheet.banner() != nullptr) {
        for (auto* label : sheet.banner()->findChildren<QLabel*>()) {
            if (label->text().size() > 1) {  // not the symbol's glyph
                texts.push_back(label->text());
            }
        }
    }
    return texts;
}

// Adds a way to read what was really stored and a helper that saves and waits.
class ManualAttemptSheetTest : public AttemptsToolFixture {
protected:
    std::vector<std::string> manualPayloads() {
        // Opens its own read-only connection to the player file, so it sees what has been
        // committed, not what the model holds in memory.
        sqlite::Connection db(playerFile(), sqlite::Connection::Mode::ReadOnly);
        // Limits the result to manual events and sorts by rowid, so payloads come back in the
        // order they were inserted.
        auto rows = db.prepare("SELECT payload_json FROM attempt_event WHERE type = 'MANUAL' ORDER BY rowid");
        std::vector<std::string> payloads;
        while (rows.step()) {
            payloads.push_back(rows.text(0));
        }
        return payloads;
    }

    // Saves through the button and waits for the store's answer.
    void saveAndWait(ManualAttemptSheet& sheet) {
        // A fatal failure here leaves just this helper, and the calling test continues with
        // nothing saved.
        ASSERT_TRUE(sheet.saveButton()->isEnabled());
        sheet.saveButton()->click();
        harness.drainUntil([&] { return !sheet.form().isSaving(); });
    }
};

TEST_F(ManualAttemptSheetTest, SeedsTheEncounterAndOffersOnlyFinishedOutcomes) {
    ManualAttemptSheet preferred(*tool, std::string("tzhaar-fight-cave"), {});
    EXPECT_EQ(preferred.objectName(), "manual-attempt-sheet");
    EXPECT_GE(preferred.minimumWidth(), 480);
    EXPECT_GE(preferred.minimumHeight(), 420);
    EXPECT_EQ(preferred.encounterMenu()->selection(), "TzHaar Fight Cave");
    // The hint follows the chosen encounter: 1–63 for the Fight Cave here, 1–12 for the Colosseum
    // below.
    EXPECT_EQ(preferred.waveField()->placeholderText(), QString::fromUtf8("1–63"));
    EXPECT_EQ(preferred.durationField()->placeholderText(), "Minutes");
    // An attempt in progress is a valid outcome elsewhere but is not offered here. Death comes
    // first and is also the default.
    EXPECT_EQ(sheetMenuLabels(*preferred.outcomeMenu()), (QStringList{"Death", "Completed", "Abandoned"}));
    EXPECT_EQ(preferred.outcomeMenu()->selection(), "Death");
    EXPECT_EQ(preferred.saveButton()->objectName(), "manual-attempt-save");
    EXPECT_EQ(preferred.saveButton()->text(), "Save attempt");
    EXPECT_EQ(preferred.banner(), nullptr);

    // A preferred slug of "nightmare" and no slug at all both end on The Inferno.
    for (const std::optional<std::string>& slug :
         {std::optional<std::string>("nightmare"), std::optional<std::string>()}) {
        ManualAttemptSheet sheet(*tool, slug, {});
        EXPECT_EQ(sheet.encounterMenu()->selection(), "The Inferno");
        pickSheetOption(*sheet.encounterMenu(), "Fortis Colosseum");
        EXPECT_EQ(sheet.waveField()->placeholderText(), QString::fromUtf8("1–12"));
        sheet.show();  // showing again seeds again and keeps the choice
        // The player's pick must survive a second seeding, otherwise showing the sheet again would
        // put The Inferno back.
        sheet.seedDefaults();
        EXPECT_EQ(sheet.form().encounterSlug, "fortis-colosseum");
        EXPECT_EQ(sheet.encounterMenu()->selection(), "Fortis Colosseum");
    }
}

TEST_F(ManualAttemptSheetTest, SavesMinutesAsSecondsAndLeavesEmptyFieldsOut) {
    std::optional<CombatAttempt> saved;
    // The callback writes into a local variable, which is declared before the sheet and therefore
    // outlives it.
    ManualAttemptSheet sheet(*tool, std::string("inferno"), [&](const CombatAttempt& attempt) { saved = attempt; });
    sheet.show();
    saveAndWait(sheet);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->source, "manual");
    EXPECT_FALSE(saved->deepestWave.has_value());
    // Untouched fields are left out of the JSON altogether; they are not written as null or zero.
    // The stored text is compared exactly.
    EXPECT_EQ(manualPayloads(), (std::vector<std::string>{R"({"encounter":"inferno","outcome":"death"})"}));
    // The sheet closes itself as accepted once the save has succeeded.
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    ManualAttemptSheet second(*tool, std::string("inferno"), {});
    second.show();
    // The field takes minutes and the store keeps seconds: 45 × 60 = 2700, as the payload below
    // shows.
    QTest::keyClicks(second.durationField(), "45");
    QTest::keyClicks(second.waveField(), "12");
    // Notes made of spaces and line breaks count as empty, so the payload has no notes entry.
    second.notesField()->setPlainText("  \n  ");
    pickSheetOption(*second.outcomeMenu(), "Completed");
    saveAndWait(second);
    const auto payloads = manualPayloads();
    ASSERT_EQ(payloads.size(), 2u);
    // The whole string is compared, so the order of the keys matters too; they are stored
    // alphabetically.
    EXPECT_EQ(payloads[1], R"({"durationSeconds":2700,"encounter":"inferno","outcome":"completed","wave":12})");
}

TEST_F(ManualAttemptSheetTest, RefusedNumbersAndWavesAboveTheMaximumWriteNothing) {
    ManualAttemptSheet sheet(*tool, std::string("tzhaar-fight-cave"), {});
    sheet.show();
    // 70 is a whole number but lies above the Fight Cave's 63. The others, -3 included, are
    // refused as not being whole numbers, so they get the other message.
    const std::vector<std::pair<QString, QStringList>> waves{
        {"70", {"Could not save attempt", "Wave 70 is above TzHaar Fight Cave's max (63)."}},
        {"-3", {"Could not save attempt", "Wave must be a whole number."}},
        {"1.5", {"Could not save attempt", "Wave must be a whole number."}},
        {"12 waves", {"Could not save attempt", "Wave must be a whole number."}},
    };
    for (const auto& [wave, banner] : waves) {
        sheet.waveField()->setText(wave);
        // Clicks without draining the loop, because the refusal has to show its banner before the
        // click returns.
        sheet.saveButton()->click();
        EXPECT_EQ(bannerTexts(sheet), banner) << wave.toStdString();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_TRUE(manualPayloads().empty());
    }
    // The wave is emptied first, so the duration is the one field left to refuse.
    sheet.waveField()->setText("");
    for (const QString minutes : {"-3", "1.5", "12 waves"}) {
        sheet.durationField()->setText(minutes);
        sheet.saveButton()->click();
        EXPECT_EQ(bannerTexts(sheet),
                  (QStringList{"Could not save attempt", "Duration must be a whole number of minutes."}));
        EXPECT_TRUE(manualPayloads().empty());
    }
    sheet.durationField()->setText("");
    // 63 is the highest wave allowed, so this covers the edge of the range. It also shows that the
    // same sheet can still save after a row of refusals.
    sheet.waveField()->setText("63");
    saveAndWait(sheet);
    EXPECT_EQ(manualPayloads(),
              (std::vector<std::string>{R"({"encounter":"tzhaar-fight-cave","outcome":"death","wave":63})"}));
}

TEST_F(ManualAttemptSheetTest, WithoutAProfileTheBannerShowsAndSaveStaysOff) {
    // Uses a harness of its own, because the shared fixture's tool comes with a profile.
    testing::DevAppModelHarness bare;
    auto noProfile = bare.makeModel();
    bare.run(noProfile->bootstrap());
    ASSERT_FALSE(noProfile->activeProfileID().has_value());
    DevAppAttemptsToolModel noProfileTool(*noProfile, bare.userDefaults.get());
    ManualAttemptSheet sheet(noProfileTool, std::nullopt, {});
    sheet.show();
    EXPECT_EQ(bannerTexts(sheet),
              (QStringList{"No active profile", "Create or select a profile before logging an attempt."}));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    // Calls save directly, past the disabled button: without a profile it must not start saving
    // either way.
    sheet.save();
    EXPECT_FALSE(sheet.form().isSaving());
}

TEST_F(ManualAttemptSheetTest, EscapeCancelsWithoutSaving) {
    ManualAttemptSheet sheet(*tool, std::nullopt, {});
    sheet.show();
    sheet.waveField()->setText("5");
    // The dialog receives the key itself, and the rejected result below shows that it was
    // cancelled, not just hidden.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_TRUE(manualPayloads().empty());
}

TEST_F(ManualAttemptSheetTest, ASavedAttemptIsSelectedOnThePageAndTheSheetCloses) {
    fillFixtureAttempts();
    AttemptTrendsView view(*tool);
    view.resize(900, 900);
    view.show();
    harness.drainUntil([&] { return view.detailView() != nullptr; });
    // The sheet starts on Death, so the attempt saved below does not pass this filter. It must be
    // selected all the same.
    view.filters().selectedOutcome.set(AttemptOutcome::completed);

    view.logAttemptButton()->click();
    ManualAttemptSheet* sheet = view.manualSheet();
    ASSERT_NE(sheet, nullptr);
    // The guarded pointer turns null when the sheet is destroyed, which shows that it was deleted
    // and not merely hidden.
    QPointer<ManualAttemptSheet> guard(sheet);
    sheet->waveField()->setText("20");
    sheet->saveButton()->click();
    harness.drainUntil([&] { return view.manualSheet() == nullptr; });
    // Deferred deletions wait for the event loop, so they are delivered by hand here; otherwise
    // the guard could still hold the closed sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    const auto selected = view.filters().selectedAttemptID();
    ASSERT_TRUE(selected.has_value());
    // The save's own read of the list gives way to a newer one the store's
    // change may have started meanwhile, so the list shows it a read later.
    EXPECT_TRUE(harness.drainUntil([&] {
        // The model's list is read, not the page's filtered history. It starts with the newest
        // attempt, so the saved one is expected at the front.
        const auto& attempts = model->attemptTrendsModel().attempts();
        return !attempts.empty() && attempts.front().id == *selected;
    }));
    harness.drainUntil([&] { return view.detailView() != nullptr && view.detailView()->attemptID() == *selected; });
}

TEST_F(ManualAttemptSheetTest, WithoutAPlayerStoreTheBannerSaysSaveFailedNotAnOldIssue) {
    testing::DevAppModelHarness noStore;
    // Opening the player store throws, and the model must still start up without one.
    noStore.playerStoreOpener = [](Instant) -> std::shared_ptr<PlayerDatabase> {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    };
    auto storeless = noStore.makeModel();
    noStore.run(storeless->bootstrap());
    // Leaves an unrelated message in the model, which the sheet's banner must not pick up as the
    // reason for its own failure.
    storeless->attemptTrendsModel().attemptsIssue.set(std::string("an older load failed"));
    // No store means no profile either; a stand-in profile opens Save.
    class ProfileOnly final : public AttemptsToolModel {
    public:
        ProfileOnly(DevAppModel& model, UserDefaults* defaults) : inner_(model, defaults) {}
        AttemptTrendsModel& trends() override { return inner_.trends(); }
        // Reports a profile that does not exist in the model, so the sheet gets past its profile
        // check and the save itself is what fails.
        std::optional<std::string> activeProfileID() const override { return std::string("p1"); }
        std::string rsn() const override { return {}; }
        std::vector<DrillScenarioDefinition> drillScenarios() const override { return {}; }
        Instant now() const override { return inner_.now(); }
        Task<void> loadTrends(std::optional<std::string> slug) override { return inner_.loadTrends(std::move(slug)); }
        Task<void> loadAttemptDetail(std::string id) override { return inner_.loadAttemptDetail(std::move(id)); }
        Task<std::optional<CombatAttempt>> acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion,
                                                                        std::optional<std::string> slug) override {
            return inner_.acceptDeathAttemptSuggestion(std::move(suggestion), std::move(slug));
        }
        Task<ManualAttemptSaveResult> saveManualAttempt(ManualAttemptEntry entry,
                                                        std::optional<std::string> slug) override {
            return inner_.saveManualAttempt(std::move(entry), std::move(slug));
        }
        void showPracticeTool() override {}
        // Passes on the inner model's own signal, so listeners on the adapter hear the changes
        // made there.
        Signal<>& changed() override { return inner_.changed(); }

    private:
        // Held by value, so the inner model lives exactly as long as the adapter. Loads and saves
        // are forwarded to it and meet the missing store.
        DevAppAttemptsToolModel inner_;
    };
    // Declared after the model and the harness it refers to, so it is destroyed before them; the
    // sheet in turn goes before the adapter.
    ProfileOnly adapter(*storeless, noStore.userDefaults.get());
    ManualAttemptSheet sheet(adapter, std::nullopt, {});
    sheet.show();
    sheet.save();
    noStore.drainUntil([&] { return !sheet.form().isSaving(); });
    // The general text is expected, not the older issue set on the model above.
    EXPECT_EQ(bannerTexts(sheet), (QStringList{"Could not save attempt", "Save failed."}));
}

// The sheet opens with its whole form in view: the notes hint and both
// buttons too, not below the fold of a 420-point window.
TEST_F(ManualAttemptSheetTest, OpensWithTheButtonsAndTheHintInView) {
    ManualAttemptSheet sheet(*tool, std::string("inferno"), {});
    sheet.show();
    // Lets the layout finish, so the sizes and positions read below are final.
    QCoreApplication::processEvents();
    EXPECT_GE(sheet.width(), 480);
    EXPECT_GE(sheet.height(), 420);
    auto* hint = sheet.findChild<QLabel*>(QStringLiteral("manual-attempt-notes-hint"));
    ASSERT_NE(hint, nullptr);
    for (const QWidget* part : {static_cast<const QWidget*>(hint), static_cast<const QWidget*>(sheet.saveButton()),
                                static_cast<const QWidget*>(sheet.cancelButton())}) {
        // Maps the widget's corner into the sheet's coordinates, so the parts can be compared with
        // the sheet whatever container they sit in.
        const QRect shown(part->mapTo(&sheet, QPoint(0, 0)), part->size());
        EXPECT_TRUE(sheet.rect().contains(shown)) << part->objectName().toStdString();
    }
    // The notes box is keyed in the dim border colour on the panel, whose fill is nearly the inset's.
    QWidget* notesBox = sheet.notesField()->parentWidget();
    const QImage box = notesBox->grab().toImage();
    const QColor keyline = OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(&sheet));
    // Samples the middle of the topmost pixel row, which lies on the border and away from the
    // corners.
    const QColor top = box.pixelColor(box.width() / 2, 0);
    // Adds up the differences in red, green and blue and allows 24 in total: 8 off in each channel
    // still passes, 9 in each makes 27 and fails.
    EXPECT_LE(std::abs(top.red() - keyline.red()) + std::abs(top.green() - keyline.green()) +
                  std::abs(top.blue() - keyline.blue()),
              24);
    EXPECT_EQ(sheet.notesField()->font(), OrvaneTheme::font(TextStyle::body));
}

}  // namespace
}  // namespace orvane
