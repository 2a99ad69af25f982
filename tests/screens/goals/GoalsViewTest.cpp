/*
 * Checks the goals page and the new-goal sheet against a preview model held in memory. A test
 * edits the model's fields and then calls publish, which is what makes an open view redraw, so an
 * edit alone proves nothing. Expectations are read from the widgets, and from the model where a
 * click writes back. The page tests share a fixture with one profile, a fixed clock and one
 * template, while the sheet tests build their own model.
 */
#include "screens/goals/GoalsView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "features/goals/PreviewGoalsPageModel.h"
#include "kit/BadgeStyle.h"
#include "screens/goals/GoalCard.h"
#include "screens/goals/GoalMilestoneRow.h"
#include "screens/goals/NewGoalSheet.h"
#include "screens/goals/TemplateSharingControls.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

class RecordingGoalDialogs : public ExportDialogs {
public:
    // Left empty, it answers as a player who cancels the save dialog would, so no path is ever
    // given to write to.
    std::optional<QString> saveAnswer;
    std::vector<QString> proposedNames;

    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString&) override {
        // Noted before the answer is given, so a cancelled export still shows which name was
        // proposed.
        proposedNames.push_back(proposedFileName);
        return saveAnswer;
    }
    void showError(const QString&, const QString&) override {}
};

PlayerGoal goalOf(std::string id, GoalType type, std::string title, GoalState state = GoalState::active) {
    PlayerGoal goal;
    goal.id = std::move(id);
    goal.profileID = "p1";
    goal.type = type;
    goal.title = std::move(title);
    goal.state = state;
    // Only skill and boss goals get a target, Farming 99 or 100 Zulrah kills. A custom goal keeps
    // the default one, which the pace checks rely on.
    if (type == GoalType::skillLevel) {
        goal.target.skill = "Farming";
        goal.target.level = 99;
    } else if (type == GoalType::bossKC) {
        goal.target.activity = "Zulrah";
        goal.target.kc = 100;
    }
    return goal;
}

class GoalsPageTest : public ::testing::Test {
protected:
    GoalsPageTest() {
        model.profileID = "p1";
        model.clockNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
        // One template is enough for the page to offer its template button. Its milestone id,
        // "inferno:0", comes back in the export test, where a goal carries the same id.
        GameGoalTemplate inferno;
        inferno.slug = "inferno";
        inferno.milestones.resize(1);
        inferno.milestones[0].id = "inferno:0";
        model.templates = {inferno};
        model.publish();
    }

    // Built on request and not in the constructor, so a test can first set up the model the view
    // opens on. The view is given the fixture's model and dialogs; keep it local to the test so
    // that it goes before they do.
    std::unique_ptr<GoalsView> makeView() {
        auto view = std::make_unique<GoalsView>(model, dialogs);
        view->resize(1600, 900);
        return view;
    }

    // Null when no card carries the id. The pointer is also used to tell whether a redraw kept a
    // card or made a new one.
    GoalCard* cardFor(GoalsView& view, const std::string& id) {
        for (auto* card : view.cards()) {
            if (card->goal().id == id) {
                return card;
            }
        }
        return nullptr;
    }

    PreviewGoalsPageModel model;
    RecordingGoalDialogs dialogs;
};

TEST_F(GoalsPageTest, WithoutAProfileTheHeaderButtonsAreDisabledButImportStays) {
    model.profileID.reset();
    model.publish();
    auto view = makeView();
    EXPECT_FALSE(view->newGoalButton()->isEnabled());
    ASSERT_NE(view->templateButton(), nullptr);
    EXPECT_FALSE(view->templateButton()->isEnabled());
    ASSERT_NE(view->importControls(), nullptr);
    // The view is never shown here, so isVisible would be false for any widget in it. isHidden
    // asks only whether the controls themselves were hidden.
    EXPECT_FALSE(view->importControls()->isHidden());

    // The two cases differ: without a profile the template button stays but is disabled, while
    // without templates it is not there at all.
    model.templates.clear();
    model.profileID = "p1";
    model.publish();
    EXPECT_EQ(view->templateButton(), nullptr);
    EXPECT_TRUE(view->newGoalButton()->isEnabled());
}

TEST_F(GoalsPageTest, EmptyStateBannerAndCardsFollowTheModel) {
    model.profileName = "Dink Tester";
    auto view = makeView();
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_TRUE(view->cards().isEmpty());
    EXPECT_EQ(view->banner(), nullptr);
    // Asks the view for its empty state on each call, because a publish may replace that widget.
    // The pointer is not checked inside, so assert that it is there before calling.
    const auto showsMessage = [&view](const QString& message) {
        const auto texts = view->emptyState()->findChildren<QLabel*>();
        return std::any_of(texts.begin(), texts.end(), [&](QLabel* label) { return label->text() == message; });
    };
    EXPECT_TRUE(showsMessage(QStringLiteral("Create a skill, boss, or custom goal for Dink Tester.")));

    // Another profile without goals is named in its turn.
    model.profileName = "Bench Player";
    model.publish();
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_TRUE(showsMessage(QStringLiteral("Create a skill, boss, or custom goal for Bench Player.")));

    model.issue = "The goals could not be read.";
    model.goalList = {goalOf("g1", GoalType::custom, "<b>x</b>")};
    model.publish();
    ASSERT_NE(view->banner(), nullptr);
    // The banner only informs: it must offer no button, neither to retry nor to dismiss.
    EXPECT_TRUE(view->banner()->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_EQ(view->emptyState(), nullptr);
    ASSERT_EQ(view->cards().size(), 1);
    auto* title = view->cards()[0]->findChild<PlainLabel*>(QStringLiteral("goal-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("<b>x</b>"));
    // The text alone would match in a rich-text label too, since text() returns the source. The
    // format is what shows that the tags are drawn as typed.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);

    model.issue.reset();
    model.publish();
    EXPECT_EQ(view->banner(), nullptr);
}

TEST_F(GoalsPageTest, CardsShowStateSourceAndPaceByKind) {
    model.goalList = {goalOf("done", GoalType::skillLevel, "Max Farming", GoalState::completed),
                      goalOf("paused", GoalType::bossKC, "Zulrah", GoalState::paused),
                      goalOf("custom", GoalType::custom, "Quest cape")};
    model.publish();
    auto view = makeView();
    auto* done = cardFor(*view, "done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->panel()->findChild<PlainLabel*>(QStringLiteral("goal-state"))->text(), QStringLiteral("Completed"));
    // The expected colour is picked for the label's own light or dark theme, so the test holds
    // under either.
    EXPECT_EQ(done->stateLabel()->palette().color(QPalette::WindowText),
              OrvaneTheme::color(ColorToken::accentMoss, OrvaneTheme::isDark(done->stateLabel())));
    ASSERT_NE(done->paceLabel(), nullptr);
    // The model has no hiscore data here, so even a completed goal can show only the collecting
    // text.
    EXPECT_TRUE(done->paceLabel()->text().startsWith(QStringLiteral("Collecting pace data")));

    auto* paused = cardFor(*view, "paused");
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(paused->stateLabel()->text(), QStringLiteral("Paused"));
    EXPECT_NE(paused->paceLabel(), nullptr);

    auto* custom = cardFor(*view, "custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->paceLabel(), nullptr);
    const auto badges = custom->findChildren<SourceBadge*>();
    ASSERT_EQ(badges.size(), 1);
    // Built from pointer and length, so the title needs no terminating zero.
    EXPECT_EQ(badges[0]->text(),
              QString::fromUtf8(sourceBadgeStyle(FactSource::manual).title.data(),
                                static_cast<qsizetype>(sourceBadgeStyle(FactSource::manual).title.size())));
}

TEST_F(GoalsPageTest, TheColumnStaysWithinItsWidthOnAWideWindow) {
    model.goalList = {goalOf("g1", GoalType::skillLevel, "Max Farming")};
    model.publish();
    auto view = makeView();
    // Widths are settled by the layout, so the view has to be shown and the events run before they
    // are measured.
    view->show();
    QApplication::processEvents();
    EXPECT_LE(view->column()->width(), GoalsView::maximumColumnWidth);
    // The lower bound matters as well: in a window 1600 wide, a column that collapsed would still
    // pass the check against the maximum.
    EXPECT_GT(view->column()->width(), 900);
}

TEST_F(GoalsPageTest, MilestoneClicksToggleAndExportProposesTheTitlesFileName) {
    PlayerGoal goal = goalOf("g1", GoalType::custom, "Fire cape!");
    // Both milestones are stored as not done. The first appears ticked below only because the
    // model lists its id as met.
    goal.milestones = {{"inferno:0", "Fire cape obtained", false, 0}, {"m2", "Wave 63", false, 1}};
    model.goalList = {goal, goalOf("g2", GoalType::custom, "!!!")};
    model.metMilestoneIDs = {"inferno:0"};
    model.publish();
    auto view = makeView();
    auto* card = cardFor(*view, "g1");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->milestoneRows().size(), 2u);
    EXPECT_TRUE(card->milestoneRows()[0]->isShownDone());
    EXPECT_FALSE(card->milestoneRows()[1]->isShownDone());
    card->milestoneRows()[1]->click();
    // The click is reported as goal id and milestone id, and the row already shown as done sends
    // nothing.
    EXPECT_EQ(model.toggles, (std::vector<std::pair<std::string, std::string>>{{"g1", "m2"}}));

    dialogs.saveAnswer.reset();
    cardFor(*view, "g1")->exportButton()->click();
    cardFor(*view, "g2")->exportButton()->click();
    // "Fire cape!" becomes "fire-cape": lower case, a hyphen for the space and no trailing mark.
    // "!!!" leaves nothing to build a name from, so "template" takes its place.
    EXPECT_EQ(dialogs.proposedNames, (std::vector<QString>{QStringLiteral("fire-cape.orvaners-template.json"),
                                                           QStringLiteral("template.orvaners-template.json")}));
}

TEST_F(GoalsPageTest, ARedrawUpdatesCardsInPlaceAndRemakesOnlyThoseOfAnotherShape) {
    // A straight line instead of the game's curve: level n starts at n times 1,000 xp, so 50,000
    // xp is level 50 and agrees with the snapshot below.
    for (std::int64_t level = 1; level <= 99; ++level) {
        model.xp.push_back({level, level * 1'000});
    }
    HiscoreSnapshot snapshot;
    snapshot.fetchedAt = model.clockNow;
    snapshot.skills.push_back({"Farming", std::nullopt, 50, 50'000});
    model.snapshot = snapshot;
    PlayerGoal farming = goalOf("farming", GoalType::skillLevel, "Max Farming");
    farming.milestones = {{"m1", "Level 70", false, 0}};
    PlayerGoal custom = goalOf("custom", GoalType::custom, "Quest cape");
    custom.milestones = {{"c1", "Dragon Slayer II", false, 0}};
    model.goalList = {farming, custom};
    model.publish();
    auto view = makeView();
    auto* farmingCard = cardFor(*view, "farming");
    auto* customCard = cardFor(*view, "custom");
    ASSERT_NE(farmingCard, nullptr);
    ASSERT_NE(customCard, nullptr);
    // Kept as a number, because the card is updated in place and its face will hold the new figure
    // afterwards.
    const double before = farmingCard->face().fraction;

    // New figures, a renamed goal and a ticked milestone: same widgets, new texts.
    model.snapshot->skills[0].xp = 80'000;
    model.goalList[0].title = "Farming 99";
    model.goalList[0].milestones[0].isDone = true;
    model.publish();
    // Comparing pointers is the point: a remade card would show the same texts but be another
    // widget. It also means that farmingCard may be used safely in the lines below.
    ASSERT_EQ(cardFor(*view, "farming"), farmingCard);
    EXPECT_GT(farmingCard->face().fraction, before);
    EXPECT_EQ(farmingCard->findChild<PlainLabel*>(QStringLiteral("goal-title"))->text(), QStringLiteral("Farming 99"));
    EXPECT_TRUE(farmingCard->milestoneRows()[0]->isShownDone());
    EXPECT_EQ(farmingCard->goal().title, "Farming 99");

    // Another milestone needs another row: that card alone is made afresh,
    // and the order follows the model.
    model.goalList[1].milestones.push_back({"c2", "Monkey Madness II", false, 1});
    // The swap comes after the new milestone was added through index 1, so the custom goal now
    // stands first with two milestones and the farming goal second.
    std::swap(model.goalList[0], model.goalList[1]);
    model.publish();
    ASSERT_EQ(view->cards().size(), 2);
    EXPECT_EQ(view->cards()[0]->goal().id, "custom");
    EXPECT_NE(view->cards()[0], customCard);
    EXPECT_EQ(view->cards()[0]->milestoneRows().size(), 2u);
    EXPECT_EQ(view->cards()[1], farmingCard);

    model.goalList.erase(model.goalList.begin());
    model.publish();
    ASSERT_EQ(view->cards().size(), 1);
    // Removing the neighbour must not cost the remaining card its widget.
    EXPECT_EQ(view->cards()[0], farmingCard);
    model.goalList.clear();
    model.publish();
    EXPECT_TRUE(view->cards().isEmpty());
    EXPECT_NE(view->emptyState(), nullptr);
}

TEST(NewGoalSheet, OpensOnFarmingAndCreatesOnlyWithATitle) {
    PreviewGoalsPageModel model;
    model.profileID = "p1";
    // Two entries are enough to set the range: the highest level, 126, becomes the field's
    // maximum. The minimum is 2, since level 1 is where a skill starts.
    model.xp = {{1, 0}, {126, 200'000'000}};
    GameBoss boss;
    boss.hiscoreActivityName = "Zulrah";
    model.bossList = {boss};
    // One goal is already there, so the created goal is expected to get sort 1 and land behind it.
    model.goalList = {goalOf("g0", GoalType::custom, "Older")};
    model.publish();
    NewGoalSheet sheet(model);
    EXPECT_EQ(sheet.width(), 500);
    EXPECT_EQ(sheet.subjectPicker()->selection(), QStringLiteral("Farming"));
    EXPECT_EQ(sheet.targetField()->value(), 99);
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    EXPECT_EQ(sheet.targetField()->minimum(), 2);
    EXPECT_EQ(sheet.targetField()->maximum(), 126);

    sheet.chooseType(GoalType::bossKC);
    EXPECT_EQ(sheet.subjectPicker()->selection(), QStringLiteral("Zulrah"));
    EXPECT_EQ(sheet.targetField()->minimum(), 1);
    EXPECT_EQ(sheet.targetField()->maximum(), 200'000);
    // The spin box clamps to its maximum, so 500,000 is held as 200,000.
    sheet.targetField()->setValue(500'000);
    EXPECT_EQ(sheet.targetField()->value(), 200'000);
    EXPECT_EQ(sheet.targetField()->prefix(), QStringLiteral("Target KC: "));

    sheet.chooseType(GoalType::skillLevel);
    // The value is carried across the switch and clamped to the new range: 200,000 kills become
    // level 126, not the 99 the sheet opened with.
    EXPECT_EQ(sheet.targetField()->value(), 126);
    // Spaces and a tab count as no title, so the text is not merely tested for being empty.
    sheet.titleField()->setText(QStringLiteral("  \t"));
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    sheet.titleField()->setText(QStringLiteral("Max Farming"));
    EXPECT_TRUE(sheet.createButton()->isEnabled());
    // Each line becomes a milestone and the blank one is skipped, so three lines give two
    // milestones and "Hespori" is the second.
    sheet.milestonesField()->setPlainText(QStringLiteral("Tithe farm\n\nHespori"));
    sheet.show();
    sheet.createButton()->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(model.goalList.size(), 2u);
    // A reference into the model's list, good only until another goal is added.
    const PlayerGoal& created = model.goalList.back();
    EXPECT_EQ(created.title, "Max Farming");
    EXPECT_EQ(created.sort, 1);
    EXPECT_EQ(created.target.level, 126);
    ASSERT_EQ(created.milestones.size(), 2u);
    EXPECT_EQ(created.milestones[1].title, "Hespori");
}

TEST(NewGoalSheet, WithoutAProfileNothingCanBeCreated) {
    PreviewGoalsPageModel model;
    NewGoalSheet sheet(model);
    sheet.titleField()->setText(QStringLiteral("Max"));
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    // Called directly, past the disabled button: create has to refuse by itself when there is no
    // profile.
    sheet.create();
    EXPECT_TRUE(model.goalList.empty());
}

}  // namespace
}  // namespace orvane
