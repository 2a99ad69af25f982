/*
 * Runs the goal template picker against a preview goals page and checks both the sheet and the
 * goals the page ends up with. The page supplies the picker's model, so a click on an add button
 * in the sheet shows up in page.goals(). Templates, the profile and the met milestones are set on
 * the page before the sheet is built. A successful add accepts and closes the dialog, while a
 * refused one leaves it open with a banner.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "features/goals/PreviewGoalsPageModel.h"
#include "screens/codex/GoalTemplatePickerSheet.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"

namespace orvane {
namespace {

// Lists hidden labels as well as visible ones, so a match proves that the text exists in the
// sheet, not that it can be seen.
QStringList pickerTexts(const QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// A template with two milestones, so that one can be met and the other not.
GameGoalTemplate infernoTemplate() {
    GameGoalTemplate inferno;
    inferno.slug = "inferno";
    inferno.name = "Inferno";
    inferno.description = "From the fire cape to the infernal cape.";
    inferno.wikiURL = "https://oldschool.runescape.wiki/w/The_Inferno";
    inferno.milestones = {{.id = "fire-cape",
                           .templateSlug = "inferno",
                           .sort = 1,
                           .title = "Fire cape",
                           .description = "",
                           .requirements = {}},
                          {.id = "zuk",
                           .templateSlug = "inferno",
                           .sort = 2,
                           .title = "Kill Zuk",
                           .description = "",
                           .requirements = {}}};
    return inferno;
}

TEST(GoalTemplatePickerSheet, NoTemplatesShowsTheEmptyState) {
    PreviewGoalsPageModel page;
    GoalTemplatePickerSheet sheet(page.goalTemplatePickerModel());
    ASSERT_NE(sheet.findChild<OrvaneEmptyState*>(), nullptr);
    const auto texts = pickerTexts(&sheet);
    EXPECT_TRUE(texts.contains(QStringLiteral("No templates in content pack")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Add from template")));
    EXPECT_TRUE(sheet.addButtons().empty());
    EXPECT_EQ(sheet.width(), 520);
}

TEST(GoalTemplatePickerSheet, AddingMakesACustomGoalWithMetMilestonesAndCloses) {
    PreviewGoalsPageModel page;
    page.profileID = "profile";
    page.templates = {infernoTemplate()};
    // Names milestones by id. "fire-cape" matches the first milestone of the template, so the new
    // goal starts with that one done and "zuk" still open.
    page.metMilestoneIDs = {"fire-cape"};
    GoalTemplatePickerSheet sheet(page.goalTemplatePickerModel());
    sheet.show();
    ASSERT_EQ(sheet.addButtons().size(), 1U);
    EXPECT_EQ(sheet.addButtons()[0]->text(), QStringLiteral("Add Inferno goal"));
    EXPECT_TRUE(pickerTexts(&sheet).contains(QStringLiteral("2 milestones")));
    sheet.addButtons()[0]->click();
    ASSERT_EQ(page.goals().size(), 1U);
    const auto& goal = page.goals()[0];
    EXPECT_EQ(goal.type, GoalType::custom);
    EXPECT_EQ(goal.title, "Inferno");
    ASSERT_EQ(goal.milestones.size(), 2U);
    EXPECT_TRUE(goal.milestones[0].isDone);
    EXPECT_FALSE(goal.milestones[1].isDone);
    // Both are checked because result() tells how the dialog ended and isVisible() that it really
    // closed.
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());
}

TEST(GoalTemplatePickerSheet, WithoutAProfileNothingIsAddedAndTheSheetSaysWhy) {
    PreviewGoalsPageModel page;
    // profileID is left unset here, which is the only difference in setup that makes the add fail.
    // The sheet must stay open so the banner can be read.
    page.templates = {infernoTemplate()};
    GoalTemplatePickerSheet sheet(page.goalTemplatePickerModel());
    sheet.show();
    sheet.addButtons()[0]->click();
    EXPECT_TRUE(page.goals().empty());
    EXPECT_TRUE(sheet.isVisible());
    ASSERT_NE(sheet.issueBanner(), nullptr);
    EXPECT_TRUE(
        pickerTexts(sheet.issueBanner()).contains(QStringLiteral("The goal was not added: no profile is active.")));
}

}  // namespace
}  // namespace orvane
