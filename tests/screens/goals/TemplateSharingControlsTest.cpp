/*
 * Drives the template import control and the export action with dialogs that answer from memory,
 * so no file chooser opens. An import test writes bytes to a temporary file, makes that path the
 * next dialog answer, clicks the import button and works on the confirmation sheet that the
 * control then holds. The fixture shares one fake model and one fake dialog object with the
 * control under test, so changing their fields in the middle of a test changes what the control
 * meets next. One test swaps the fake model for the real store, and the last one covers saving
 * without any control.
 */
#include "model/DevAppModel.h"
#include "screens/goals/TemplateSharingControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "features/goals/TemplateSharing.h"
#include "model/shell/DevAppTemplateImportModel.h"
#include "screens/goals/FakeTemplateImportModel.h"
#include "screens/goals/TemplateImportConfirmationSheet.h"
#include "screens/goals/TemplateSharingActions.h"
#include "support/DevAppModelHarness.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

using testing::FakeTemplateImportModel;

// Answers every dialog from its fields and remembers what was asked.
class FakeTemplateDialogs : public ExportDialogs {
public:
    // An empty answer stands for a cancelled dialog. An answer stays in place until a test changes
    // it, so repeated clicks get the same path.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<QString> openMessages;
    std::vector<QString> proposedNames;
    // Open and save calls both append here, so front() is the first request of a test and back()
    // the latest, whichever kind it was.
    std::vector<QString> filters;
    std::vector<std::pair<QString, QString>> errors;

    std::optional<QString> chooseOpenPath(const QString& message, const QString& filter) override {
        openMessages.push_back(message);
        filters.push_back(filter);
        return openAnswer;
    }
    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& filter) override {
        proposedNames.push_back(proposedFileName);
        filters.push_back(filter);
        return saveAnswer;
    }
    void showError(const QString& message, const QString& detail) override { errors.emplace_back(message, detail); }
};

// The title matters to the callers: the control's status line quotes it as "Imported Herb run."
PlayerRoutine herbRunRoutine() {
    PlayerRoutine routine;
    routine.title = "Herb run";
    routine.steps = {{"s1", "Falador", std::nullopt, std::nullopt, std::nullopt, 0, false}};
    return routine;
}

// A count of 0 skips the loop and leaves a goal without milestones, which the sheet test needs. A
// count of 3 gives m0, m1 and m2 in positions 0 to 2.
PlayerGoal goalWithMilestones(int count) {
    PlayerGoal goal;
    goal.type = GoalType::custom;
    // The markup is there on purpose: a label that took it as rich text would swallow the tags and
    // show bold words instead.
    goal.title = "<b>Quest cape</b>";
    for (int i = 0; i < count; ++i) {
        goal.milestones.push_back({"m" + std::to_string(i), "Milestone " + std::to_string(i), false, i});
    }
    return goal;
}

// A fixed moment keeps the exported bytes independent of the clock.
const Instant writtenAt = std::chrono::sys_days{std::chrono::year{2025} / 3 / 1};

class TemplateSharingControlsTest : public ::testing::Test {
protected:
    // Opening with WriteOnly empties an existing file, so a test can reuse one name for several
    // picks. The QFile closes when the function returns, which puts the bytes on disk before a
    // control reads the path.
    QString writeFile(const QString& name, const std::string& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Picks the file through the control; answers the open sheet, or null.
    TemplateImportConfirmationSheet* pick(TemplateSharingControls& controls, const std::string& bytes) {
        // The answer must be in place before the click, because the dialog is asked while the
        // click is being handled.
        dialogs.openAnswer = writeFile(QStringLiteral("picked.json"), bytes);
        controls.importButton()->click();
        return controls.sheet();
    }

    // A missing label gives a null string. QString treats null and empty as equal, so comparing
    // with QString() accepts either a missing line or an empty one.
    QString countLine(TemplateImportConfirmationSheet* sheet) {
        auto* line = sheet->findChild<PlainLabel*>(QStringLiteral("template-import-count"));
        return line == nullptr ? QString() : line->text();
    }

    // Controls are locals of each test and are destroyed before these members, so the model and
    // dialogs they use outlive them.
    FakeTemplateImportModel model;
    FakeTemplateDialogs dialogs;
    QTemporaryDir folder;
    QWidget window;
};

TEST_F(TemplateSharingControlsTest, TheOpenMessageNamesThePagesKind) {
    TemplateSharingControls goals(model, "goal", dialogs, &window);
    TemplateSharingControls routines(model, "routine", dialogs, &window);
    EXPECT_EQ(goals.importButton()->text(), QStringLiteral("Import template\u2026"));
    EXPECT_EQ(goals.importButton()->role(), OrvaneButtonRole::quiet);
    EXPECT_TRUE(goals.importButton()->isCompact());
    // No open answer is set, so both clicks count as cancelled. The two controls share one fake,
    // which is why the messages appear in click order.
    goals.importButton()->click();
    routines.importButton()->click();
    EXPECT_EQ(dialogs.openMessages, (std::vector<QString>{QStringLiteral("Choose an Orvane RS goal template"),
                                                          QStringLiteral("Choose an Orvane RS routine template")}));
    EXPECT_EQ(dialogs.filters.front(), QStringLiteral("JSON (*.json)"));
    EXPECT_EQ(goals.sheet(), nullptr);
}

TEST_F(TemplateSharingControlsTest, RefusedFilesShowWhyUnderTheButtonAndNoSheet) {
    TemplateSharingControls controls(model, "goal", dialogs, &window);
    const std::vector<std::pair<std::string, QString>> cases{
        {R"({"format": "orvaners-template", "rsn": "Zezima"})",
         QStringLiteral("Templates cannot include profile IDs, RSNs, or personal progress.")},
        {std::string(2 * 1024 * 1024, ' '), QStringLiteral("Template files are limited to 1 MiB.")},
    };
    // The same control takes both cases, so the second message has to replace the first. The
    // second file is 2 MiB of spaces, over the 1 MiB limit, and is refused for its size rather
    // than its content.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(pick(controls, bytes), nullptr);
        EXPECT_EQ(controls.errorText(), text);
    }
    // A missing file fails with the system's reason, still without a sheet.
    dialogs.openAnswer = folder.filePath(QStringLiteral("gone.json"));
    controls.importButton()->click();
    EXPECT_FALSE(controls.errorText().isEmpty());
    EXPECT_EQ(controls.sheet(), nullptr);
}

TEST_F(TemplateSharingControlsTest, CancellingKeepsTheStatusAndClearsTheError) {
    TemplateSharingControls controls(model, "routine", dialogs, &window);
    auto* sheet = pick(controls, TemplateSharing::exportRoutine(herbRunRoutine(), writtenAt));
    ASSERT_NE(sheet, nullptr);
    sheet->addButton()->click();
    EXPECT_EQ(controls.statusText(), QStringLiteral("Imported Herb run."));
    // The failed pick puts an error beside the status of the earlier import, giving the cancel
    // below something to clear and something to keep.
    pick(controls, "not json");
    EXPECT_FALSE(controls.errorText().isEmpty());

    dialogs.openAnswer.reset();
    controls.importButton()->click();
    EXPECT_EQ(controls.statusText(), QStringLiteral("Imported Herb run."));
    EXPECT_TRUE(controls.errorText().isEmpty());
}

TEST_F(TemplateSharingControlsTest, TheSheetCountsEntriesAndShowsFileTextsPlainly) {
    TemplateSharingControls controls(model, "goal", dialogs, &window);
    auto* sheet = pick(controls, TemplateSharing::exportGoal(goalWithMilestones(3), writtenAt));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width(), 560);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(countLine(sheet), QStringLiteral("3 steps or milestones"));
    auto* title = sheet->findChild<PlainLabel*>(QStringLiteral("template-import-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("<b>Quest cape</b>"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    sheet->cancelButton()->click();
    // Deferred deletions wait for an event loop, which is not running here. Sending them by hand
    // destroys the cancelled sheet, so sheet() is null again and the old pointer must not be used
    // until it is reassigned.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controls.sheet(), nullptr);

    sheet = pick(controls, TemplateSharing::exportGoal(goalWithMilestones(0), writtenAt));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(countLine(sheet), QString());
    sheet->reject();
}

TEST_F(TemplateSharingControlsTest, WithoutAnActiveProfileNothingCanBeAdded) {
    model.profileID.reset();
    TemplateSharingControls controls(model, "goal", dialogs, &window);
    auto* sheet = pick(controls, TemplateSharing::exportGoal(goalWithMilestones(1), writtenAt));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_TRUE(sheet->cancelButton()->isEnabled());
    // Calling commit() directly goes past the disabled button and shows that the missing profile
    // alone is enough to stop the import.
    sheet->commit();
    EXPECT_TRUE(model.goals.empty());

    model.profileID = "p1";
    // Assigning the profile notifies nobody. The signal is what makes the open sheet look at the
    // model again and enable its button.
    model.changed.emit();
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    sheet->reject();
}

TEST_F(TemplateSharingControlsTest, ARefusedStoreKeepsTheSheetOpenWithWhy) {
    model.refusal = "player.db is unavailable. Resolve the launch issue and retry.";
    TemplateSharingControls controls(model, "goal", dialogs, &window);
    auto* sheet = pick(controls, TemplateSharing::exportRoutine(herbRunRoutine(), writtenAt));
    ASSERT_NE(sheet, nullptr);
    // Visibility is checked after the refusal, so the sheet has to be really shown first.
    sheet->show();
    sheet->addButton()->click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->failureText(), QString::fromStdString(*model.refusal));
    EXPECT_NE(sheet->findChild<OrvaneWarningBanner*>(QStringLiteral("template-import-failure")), nullptr);
    // Both buttons must work again after a refusal, or the user could neither retry nor leave.
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    EXPECT_TRUE(sheet->cancelButton()->isEnabled());
    EXPECT_TRUE(controls.statusText().isEmpty());

    // A routine picked on the goals page is added as a routine.
    model.refusal.reset();
    // The retry uses the same sheet and file. No signal is sent after clearing the refusal, so the
    // model's answer has to be asked for afresh on each attempt.
    sheet->addButton()->click();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    ASSERT_EQ(model.routines.size(), 1u);
    EXPECT_TRUE(model.goals.empty());
    EXPECT_EQ(model.routines[0].profileID, "p1");
}

TEST_F(TemplateSharingControlsTest, ConfirmingStoresTheRoutineInTheRealStore) {
    testing::DevAppModelHarness harness;
    auto app = harness.makeModel();
    // The profile has to exist before the pick, since an import needs an active one.
    harness.run(app->createProfile("Main", std::string("Zezima"), AccountType::main));
    DevAppTemplateImportModel importModel(*app);
    TemplateSharingControls controls(importModel, "routine", dialogs, &window);
    auto* sheet = pick(controls, TemplateSharing::exportRoutine(herbRunRoutine(), writtenAt));
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    sheet->addButton()->click();
    // The real store does not finish within the click, so the test runs the harness until the
    // status line appears. Checking the stored routines sooner could find none.
    harness.drainUntil([&] { return !controls.statusText().isEmpty(); });
    EXPECT_EQ(controls.statusText(), QStringLiteral("Imported Herb run."));
    EXPECT_FALSE(sheet->isVisible());
    const auto stored = app->routines();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "Herb run");
}

TEST_F(TemplateSharingControlsTest, SavingAsksOnlyWithBytesAndReportsAFailedWrite) {
    // Without bytes the action ends before asking for a path, which the empty list of proposed
    // names proves.
    EXPECT_EQ(TemplateSharingActions::exportTemplate(std::nullopt, "Fire cape!", dialogs),
              TemplateSharingActions::Outcome::nothingToSave);
    EXPECT_TRUE(dialogs.proposedNames.empty());

    const std::string bytes = TemplateSharing::exportGoal(goalWithMilestones(1), writtenAt);
    dialogs.saveAnswer.reset();
    EXPECT_EQ(TemplateSharingActions::exportTemplate(bytes, "Fire cape!", dialogs),
              TemplateSharingActions::Outcome::cancelled);
    // "Fire cape!" becomes "fire-cape": lower case, a hyphen for the space and no exclamation
    // mark, followed by the template suffix. The exact comparison also shows that this is the
    // first time a path was asked for.
    EXPECT_EQ(dialogs.proposedNames, (std::vector<QString>{QStringLiteral("fire-cape.orvaners-template.json")}));
    EXPECT_EQ(dialogs.filters.back(), QStringLiteral("JSON (*.json)"));
    EXPECT_TRUE(dialogs.errors.empty());

    dialogs.saveAnswer = folder.filePath(QStringLiteral("fire-cape.orvaners-template.json"));
    EXPECT_EQ(TemplateSharingActions::exportTemplate(bytes, "Fire cape!", dialogs),
              TemplateSharingActions::Outcome::written);
    QFile written(*dialogs.saveAnswer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), bytes);

    // The parent folder does not exist, so the file cannot be created. This is the one outcome
    // here that reaches showError.
    dialogs.saveAnswer = folder.filePath(QStringLiteral("no-such-folder/fire-cape.orvaners-template.json"));
    EXPECT_EQ(TemplateSharingActions::exportTemplate(bytes, "Fire cape!", dialogs),
              TemplateSharingActions::Outcome::failed);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].first, QStringLiteral("Export failed"));
    EXPECT_FALSE(dialogs.errors[0].second.isEmpty());
}

}  // namespace
}  // namespace orvane
