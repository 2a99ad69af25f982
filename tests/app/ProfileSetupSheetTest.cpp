#include "app/ProfileSetupSheet.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "FakeShellModel.h"
#include "ShellTestEnvironment.h"
#include "app/ApplicationWindow.h"
#include "app/RootView.h"
#include "app/TopBar.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// The main window over a model that needs its first profile.
struct FirstRun {
    FirstRun() : window(model) {}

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

    testing::UnitTestingFlag flag{nullptr};
    testing::FakeShellModel model;
    ApplicationWindow window;
};

TEST(ProfileSetupSheet, CoversTheWindowAndCannotBeDismissed) {
    FirstRun run;
    ProfileSetupSheet* sheet = run.show();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), 520);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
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
    EXPECT_TRUE(overlay->geometry().contains(sheet->geometry().translated(overlay->pos())));
    EXPECT_FALSE(run.window.rootView()->topBar()->isEnabled());

    auto* name = FirstRun::child<QLineEdit>(sheet, "profile-name");
    auto* rsn = FirstRun::child<QLineEdit>(sheet, "profile-rsn");
    name->setText(QStringLiteral(" \t "));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(rsn, Qt::Key_Return);
    EXPECT_TRUE(run.model.creations.empty());
    name->setText(QStringLiteral("Iron Lass"));
    QTest::keyClick(rsn, Qt::Key_Return);
    ASSERT_EQ(run.model.creations.size(), 1u);
    EXPECT_EQ(run.model.creations[0].name, "Iron Lass");
    EXPECT_EQ(run.window.rootView()->profileSetupSheet(), nullptr);
    EXPECT_TRUE(run.window.rootView()->topBar()->isEnabled());
}

TEST(ProfileSetupSheet, CreateProfileNeedsMoreThanBlanks) {
    FirstRun run;
    ProfileSetupSheet* sheet = run.show();
    auto* name = FirstRun::child<QLineEdit>(sheet, "profile-name");
    OrvaneButton* create = sheet->createButton();
    for (const auto& [text, enabled] : std::vector<std::pair<QString, bool>>{{QString(), false},
                                                                             {QStringLiteral(" \t "), false},
                                                                             {QStringLiteral("\n"), true},
                                                                             {QStringLiteral("a"), true}}) {
        name->setText(text);
        EXPECT_EQ(create->isEnabled(), enabled) << text.toStdString();
    }
    name->clear();
    create->click();
    EXPECT_TRUE(run.model.creations.empty());
}

TEST(ProfileSetupSheet, PressingCreatesOnceWithTheRawTextsAndTheSheetCloses) {
    FirstRun run;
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
    EXPECT_EQ(run.model.creations[0], (ProfileCreationRequest{"  Iron Lass ", " ", AccountType::ironman}));

    run.model.creationGate.runUntilIdle();
    EXPECT_EQ(run.window.rootView()->profileSetupSheet(), nullptr);
    EXPECT_FALSE(sheet->isVisible());
}

TEST(ProfileSetupSheet, AFailedCreationStaysOpenAndSaysWhy) {
    FirstRun run;
    run.model.failure = "The player database is read-only.";
    ProfileSetupSheet* sheet = run.show();
    FirstRun::child<QLineEdit>(sheet, "profile-rsn")->clear();
    sheet->createButton()->click();
    ASSERT_EQ(run.model.creations.size(), 1u);
    EXPECT_EQ(run.model.creations[0].rsn, std::nullopt);
    EXPECT_TRUE(sheet->isVisible());
    auto* failure = FirstRun::child<PlainLabel>(sheet, "profile-setup-failure");
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("The player database is read-only."));
    EXPECT_EQ(failure->textFormat(), Qt::PlainText);
    // The press is possible again once the first one has come back.
    sheet->createButton()->click();
    EXPECT_EQ(run.model.creations.size(), 2u);
}

}  // namespace
}  // namespace orvane
