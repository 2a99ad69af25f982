/*
 * Drives the first-run profile sheet through the real window, with a fake shell model that records
 * creation requests and can hold or fail them. FirstRun raises the sheet by setting
 * needsProfileSetup, the tests find its fields by object name, and the results are read from the
 * model's creations or the settings model's committed plans. The sheet goes away when the model
 * stops needing a setup, not when the user closes it. One test leaves the main window out and puts
 * the sheet in an overlay on a small host widget.
 */
#include "app/ProfileSetupSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <fstream>

#include "FakeShellModel.h"
#include "ShellTestEnvironment.h"
#include "app/ApplicationWindow.h"
#include "screens/settings/FakeSettingsPageModel.h"
#include "storage/player/PlayerDataExporter.h"
#include "support/TempDirectory.h"
#include "app/RootView.h"
#include "app/SheetOverlay.h"
#include "app/TopBar.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// The main window over a model that needs its first profile.
struct FirstRun {
    FirstRun() : window(model) {}

    // Setting the need is what brings up the sheet, also when the window is already on screen, so
    // a test can call this twice. Null means that no sheet came up.
    ProfileSetupSheet* show() {
        model.needsProfileSetup().set(true);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.rootView()->profileSetupSheet();
    }

    template <typename T>
    static T* child(ProfileSetupSheet* sheet, const char* name) {
        return sheet->findChild<T*>(QString::fromLatin1(name));
    }

    // Declaration order matters: the flag is cleared before the model and window are built and put
    // back after they are gone, and the window dies before the model it refers to.
    testing::UnitTestingFlag flag{nullptr};
    testing::FakeShellModel model;
    ApplicationWindow window;
};

// Answers the open dialog from a field; records the folder-free request.
class PickingDialogs final : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseOpenPath(const QString&, const QString& filter) override {
        filters << filter;
        return openPath;
    }
    void showError(const QString&, const QString&) override {}

    std::optional<QString> openPath;
    QStringList filters;
};

// A new machine restores its export from the first-run sheet: no throwaway
// profile is made, every entry lands as a new profile, and once the model
// holds an active profile the sheet closes.
TEST(ProfileSetupSheet, ImportsAPlayerRecordInsteadOfCreatingAProfile) {
    testing::TempDirectory folder;
    FirstRun run;
    ProfileSetupSheet* withoutSettings = run.show();
    ASSERT_NE(withoutSettings, nullptr);
    EXPECT_EQ(withoutSettings->importButton(), nullptr);  // nowhere to import into
    // The need is withdrawn and raised again so that a sheet comes up with the settings model in
    // place; the first one was built without it.
    run.model.needsProfileSetup().set(false);

    testing::FakeSettingsPageModel settings;
    run.model.settings = &settings;
    ProfileSetupSheet* sheet = run.show();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->importButton(), nullptr);
    EXPECT_TRUE(sheet->importButton()->isVisible());
    EXPECT_EQ(sheet->importButton()->text(), QStringLiteral("Import a player record\u2026"));
    // Takes the place of a native file dialog, which would wait for a user.
    PickingDialogs dialogs;
    sheet->setDialogs(&dialogs);
    auto* status = FirstRun::child<PlainLabel>(sheet, "profile-setup-import-status");

    // A file that is no export says why and leaves the sheet as it was.
    const auto bad = folder / "bad.json";
    // Valid JSON, but an array instead of an export. The temporary stream closes at the end of the
    // statement, so the bytes are written before the click reads the file.
    std::ofstream(bad) << "[1, 2]";
    dialogs.openPath = QString::fromStdString(bad.string());
    sheet->importButton()->click();
    EXPECT_EQ(dialogs.filters, QStringList{"JSON (*.json)"});
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Import failed: The file is not a player record export")))
        << status->text().toStdString();
    EXPECT_EQ(sheet->importSheet(), nullptr);

    PlayerDataExportEnvelope envelope;
    PlayerProfileExport entry;
    entry.profile = {"old-id", "Iron Lass", std::string("ironlass"), AccountType::ironman, true, false, {}, {}};
    envelope.profiles = {entry};
    const auto good = folder / "export.json";
    // Binary mode keeps the encoded bytes as they are on platforms that translate newlines.
    std::ofstream(good, std::ios::binary) << PlayerDataExporter::encode(envelope);
    dialogs.openPath = QString::fromStdString(good.string());
    sheet->importButton()->click();
    ASSERT_NE(sheet->importSheet(), nullptr);
    // Choosing the file opened a second sheet, and its own button is pressed to commit the plan.
    sheet->importSheet()->importButton()->click();
    ASSERT_EQ(settings.committedPlans.size(), 1u);
    ASSERT_EQ(settings.committedPlans[0].size(), 1u);
    EXPECT_TRUE(settings.committedPlans[0][0].mode.isNewProfile());
    EXPECT_TRUE(run.model.creations.empty());

    // The model stores it as the active profile and no longer needs a setup.
    settings.finishImport({std::string("Imported 1 profile."), std::nullopt});
    run.model.needsProfileSetup().set(false);
    EXPECT_EQ(run.window.rootView()->profileSetupSheet(), nullptr);
}

TEST(ProfileSetupSheet, CoversTheWindowAndCannotBeDismissed) {
    FirstRun run;
    ProfileSetupSheet* sheet = run.show();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), 520);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
    // close() returns false when the widget refuses its close event, so Escape and a programmatic
    // close are both turned down.
    EXPECT_FALSE(sheet->close());
    EXPECT_TRUE(sheet->isVisible());
}

// The sheet lives inside the main window, over its dimmed content, which takes
// no keys meanwhile; Return in a field presses "Create Profile" only while the
// button is enabled.
TEST(ProfileSetupSheet, IsPartOfTheWindowAndReturnPressesCreate) {
    FirstRun run;
    ProfileSetupSheet* sheet = run.show();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->isWindow());
    EXPECT_EQ(sheet->window(), &run.window);
    auto* overlay = run.window.findChild<QWidget*>(QStringLiteral("sheet-overlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), run.window.rootView()->rect());
    // The sheet's top left corner is mapped into the overlay's coordinates, so this checks that
    // the whole sheet lies inside it.
    EXPECT_TRUE(overlay->rect().contains(QRect(sheet->mapTo(overlay, QPoint()), sheet->size())));
    EXPECT_FALSE(run.window.rootView()->topBar()->isEnabled());

    auto* name = FirstRun::child<QLineEdit>(sheet, "profile-name");
    auto* rsn = FirstRun::child<QLineEdit>(sheet, "profile-rsn");
    // Space, tab, space counts as blank, so the button is disabled and Return in either field must
    // request nothing.
    name->setText(QStringLiteral(" \t "));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(rsn, Qt::Key_Return);
    EXPECT_TRUE(run.model.creations.empty());
    name->setText(QStringLiteral("Iron Lass"));
    QTest::keyClick(rsn, Qt::Key_Return);
    ASSERT_EQ(run.model.creations.size(), 1u);
    EXPECT_EQ(run.model.creations[0].name, "Iron Lass");
    // The fake does not hold the creation here, so it is complete before keyClick returns and the
    // window takes input again.
    EXPECT_EQ(run.window.rootView()->profileSetupSheet(), nullptr);
    EXPECT_TRUE(run.window.rootView()->topBar()->isEnabled());
}

// A window shorter than the sheet (a small screen, or scale 2 on 1440 × 900)
// scrolls the sheet; its fields and its note keep the height they need.
TEST(ProfileSetupSheet, InAShortWindowTheSheetScrollsInsteadOfSqueezingItsFields) {
    testing::UnitTestingFlag flag{nullptr};
    testing::FakeShellModel model;
    QWidget host;
    // A 1440 × 900 screen at scale 2 leaves 720 × 450 points, and 704 × 410 is a window that fits
    // on it.
    host.resize(704, 410);
    auto* overlay = new SheetOverlay(&host);
    auto* sheet = new ProfileSetupSheet(model, overlay);
    overlay->present(sheet);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();

    for (const char* name : {"profile-name", "profile-rsn"}) {
        auto* field = FirstRun::child<QLineEdit>(sheet, name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_GE(field->height(), field->minimumSizeHint().height()) << name;
    }
    for (auto* label : sheet->findChildren<PlainLabel*>()) {
        // A wrapped label's height depends on its width, so it is measured at the width it got.
        // Hidden labels are skipped because they get no space in the layout.
        if (label->isVisibleTo(sheet) && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
    auto* scroll = overlay->findChild<QScrollArea*>(QStringLiteral("sheet-scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(overlay->rect().contains(scroll->geometry()));
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // Its whole width is shown beside the scroll bar.
    EXPECT_EQ(sheet->width(), 520);
    EXPECT_GE(scroll->viewport()->width(), 520) << scroll->width();
    scroll->ensureWidgetVisible(sheet->createButton());
    const QPoint button = sheet->createButton()->mapTo(scroll->viewport(), QPoint());
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(button, sheet->createButton()->size())));
}

TEST(ProfileSetupSheet, CreateProfileNeedsMoreThanBlanks) {
    FirstRun run;
    ProfileSetupSheet* sheet = run.show();
    auto* name = FirstRun::child<QLineEdit>(sheet, "profile-name");
    OrvaneButton* create = sheet->createButton();
    // Spaces and tabs are blanks but a newline is not, so a lone newline enables the button.
    for (const auto& [text, enabled] : std::vector<std::pair<QString, bool>>{{QString(), false},
                                                                             {QStringLiteral(" \t "), false},
                                                                             {QStringLiteral("\n"), true},
                                                                             {QStringLiteral("a"), true}}) {
        name->setText(text);
        EXPECT_EQ(create->isEnabled(), enabled) << text.toStdString();
    }
    name->clear();
    // click() does nothing on a disabled button, so no request may appear.
    create->click();
    EXPECT_TRUE(run.model.creations.empty());
}

TEST(ProfileSetupSheet, PressingCreatesOnceWithTheRawTextsAndTheSheetCloses) {
    FirstRun run;
    // Holding the creation keeps the sheet open for the second press; otherwise the first press
    // would finish at once and close it.
    run.model.holdCreations = true;
    ProfileSetupSheet* sheet = run.show();
    FirstRun::child<QLineEdit>(sheet, "profile-name")->setText(QStringLiteral("  Iron Lass "));
    FirstRun::child<QLineEdit>(sheet, "profile-rsn")->setText(QStringLiteral(" "));
    QMenu types;
    FirstRun::child<OrvaneDropdown>(sheet, "profile-account-type")->populateMenu(types);
    ASSERT_EQ(types.actions().size(), 6);
    EXPECT_EQ(types.actions()[2]->text(), QStringLiteral("Hardcore Ironman"));
    types.actions()[1]->trigger();
    QTest::mouseClick(sheet->createButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->createButton(), Qt::LeftButton);  // still in flight: ignored
    ASSERT_EQ(run.model.creations.size(), 1u);
    // Nothing is trimmed: the name keeps its two leading blanks and one trailing blank, and a
    // single blank in the second field is sent as text, not as nullopt.
    EXPECT_EQ(run.model.creations[0], (ProfileCreationRequest{"  Iron Lass ", " ", AccountType::ironman}));

    run.model.creationGate.runUntilIdle();
    EXPECT_EQ(run.window.rootView()->profileSetupSheet(), nullptr);
    // The root view has let go of the sheet, but this still reads it, so the sheet must not be
    // deleted within the completion itself.
    EXPECT_FALSE(sheet->isVisible());
}

TEST(ProfileSetupSheet, AFailedCreationStaysOpenAndSaysWhy) {
    FirstRun run;
    run.model.failure = "The player database is read-only.";
    ProfileSetupSheet* sheet = run.show();
    FirstRun::child<QLineEdit>(sheet, "profile-rsn")->clear();
    sheet->createButton()->click();
    ASSERT_EQ(run.model.creations.size(), 1u);
    // An empty field becomes nullopt, unlike the single blank in the test above.
    EXPECT_EQ(run.model.creations[0].rsn, std::nullopt);
    EXPECT_TRUE(sheet->isVisible());
    auto* failure = FirstRun::child<PlainLabel>(sheet, "profile-setup-failure");
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("The player database is read-only."));
    // Plain text keeps markup in a failure message from being rendered.
    EXPECT_EQ(failure->textFormat(), Qt::PlainText);
    // The press is possible again once the first one has come back.
    sheet->createButton()->click();
    EXPECT_EQ(run.model.creations.size(), 2u);
}

}  // namespace
}  // namespace orvane
