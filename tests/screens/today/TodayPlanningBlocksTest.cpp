/*
 * Checks the planning blocks of the Today screen as widgets: the starter panel, the session sheet
 * it opens, the loop setup banner and the pinned notes section. Nearly every test fills a
 * PreviewTodayPlanningModel, lays the widget out with showPlanning() and reads it back through
 * object names, label texts and accessors. Where an open widget has to follow a model change, the
 * test calls publish() and then settlePlanning() before it looks again. Clicks are checked from
 * the other end, by signals or by the calls the preview model recorded. The last banner test runs
 * on the real application model instead, through a harness.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>

#include <filesystem>
#include <memory>

#include "features/today/PreviewTodayPlanningModel.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppTodayPlanningModel.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/today/LoopSetupBanner.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayOneLineLabel.h"
#include "screens/today/TodayPinnedNotesListModel.h"
#include "screens/today/TodayPinnedNotesSection.h"
#include "screens/today/TodayStarterPanel.h"
#include "screens/today/TodaySymbolLabel.h"
#include "screens/today/TonightDurationChip.h"
#include "screens/today/TonightSessionSheet.h"
#include "support/DevAppModelHarness.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneSpinner.h"
#include "ui/OrvaneTheme.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// Lets rebuilt widgets go and the layouts settle.
void settlePlanning() {
    // Without a running event loop processEvents() leaves deleteLater() requests pending, so they
    // are sent by hand; the null receiver means for every object. They go first, so the layout
    // pass that follows no longer sees the widgets that were replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Brings a widget to its final state without a window on screen: WA_DontShowOnScreen still lets
// show() run the layout and set the visible flags. The size is set before show(), so the first
// layout is already made at the width under test. It calls show() on the widget itself, so a block
// that hides itself has to be put in a parent page for its own visibility to be readable.
void showPlanning(QWidget& widget, int width, int height) {
    OrvaneTheme::applyScheme(&widget, true);
    widget.resize(width, height);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    settlePlanning();
}

// Visibility is judged relative to the given widget, so labels in a hidden arrangement or a hidden
// row are left out even though findChildren() returns them. The texts keep the order of
// findChildren(), which the pinned header test relies on when it compares a whole list.
QStringList planningLabels(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&widget)) {
            texts << label->text();
        }
    }
    return texts;
}

// Typed form of the same filter, optionally by object name; with the name left out, children of
// any name match. Its size is what tests compare when they count cards or rows, so a card that is
// kept but hidden does not count.
template <typename T>
QList<T*> shownChildren(const QWidget& widget, const QString& name = {}) {
    QList<T*> shown;
    for (T* child : widget.findChildren<T*>(name)) {
        if (child->isVisibleTo(&widget)) {
            shown << child;
        }
    }
    return shown;
}

// Matches the whole title, ellipsis included, and returns the first shown action that has it. A
// null result means that no such action is on show, so a test has to assert on it before clicking.
TodayDisclosureAction* planningAction(const QWidget& widget, const QString& title) {
    for (auto* action : shownChildren<TodayDisclosureAction>(widget)) {
        if (action->text() == title) {
            return action;
        }
    }
    return nullptr;
}

// The slug ties a routine to its template and so to an estimate. Without one the planner counts 15
// minutes: three such routines make the "45m planned" of the sheet test below.
PlayerRoutine dueRoutine(const std::string& id, const std::string& title, std::optional<std::string> slug = {}) {
    PlayerRoutine routine;
    routine.id = id;
    routine.title = title;
    routine.templateSlug = std::move(slug);
    return routine;
}

// The slug doubles as the title, since the tests look at nothing but the match by slug and the
// minutes.
GameRoutineTemplate estimatedTemplate(const std::string& slug, std::int64_t minutes) {
    GameRoutineTemplate routineTemplate;
    routineTemplate.slug = slug;
    routineTemplate.title = slug;
    routineTemplate.estMinutes = minutes;
    return routineTemplate;
}

// The one open milestone is what gives the goal a next step to plan; the sheet tests count it as
// 25 minutes. For the banner the state matters instead, where paused and completed goals do not
// count as a goal.
PlayerGoal goalWithStep(const std::string& id, GoalState state = GoalState::active) {
    PlayerGoal goal;
    goal.id = id;
    goal.title = "Goal " + id;
    goal.state = state;
    goal.milestones = {GoalMilestone{.id = "m", .title = "Step of " + id, .isDone = false, .sort = 0}};
    return goal;
}

// --- Starter panel ---

TEST(TodayStarterPanel, ShowsTheSamplePlanWithPreviewFixtures) {
    PreviewTodayPlanningModel model;
    // Set before the panel is built, so that the first build already takes the sample plan; the
    // rest of the model stays at its defaults.
    model.previewFixtures = true;
    TodayStarterPanel panel(model);
    showPlanning(panel, 460, 520);
    const QStringList labels = planningLabels(panel);
    for (const char* text :
         {"Herb Runs + Contracts", "Efficient GP and XP with low variance.", "Why this plan?", "High consistent GP/hr",
          "Supports multiple goals", "Low intensity", "Est. 1h 30m \u2013 2h"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(panel.header().title, QStringLiteral("Tonight\u2019s Plan"));
    QSignalSpy routines(&panel, &TodayStarterPanel::openRoutinesRequested);
    auto* view = planningAction(panel, QStringLiteral("View Plan"));
    ASSERT_NE(view, nullptr);
    view->click();
    EXPECT_EQ(routines.size(), 1);
    // With the sample plan the action leads to the routines through a signal, and no sheet may
    // open beside it.
    EXPECT_EQ(panel.presentedSheet(), nullptr);
}

TEST(TodayStarterPanel, InvitesToSetUpTheWindowWhenNothingFits) {
    PreviewTodayPlanningModel model;
    TodayStarterPanel panel(model);
    showPlanning(panel, 460, 420);
    EXPECT_TRUE(planningLabels(panel).contains(QStringLiteral("How long do you have?")));
    const auto footers = shownChildren<TodaySymbolLabel>(panel);
    ASSERT_EQ(footers.size(), 1);
    EXPECT_EQ(footers[0]->text(), QStringLiteral("Not configured"));
    auto* open = planningAction(panel, QStringLiteral("Tonight I have\u2026"));
    ASSERT_NE(open, nullptr);
    open->click();
    ASSERT_NE(panel.presentedSheet(), nullptr);
    EXPECT_EQ(panel.presentedSheet()->windowModality(), Qt::WindowModal);
    // Closes the window-modal sheet before the panel and the model under it leave scope at the end
    // of the test.
    panel.presentedSheet()->doneButton()->click();
}

TEST(TodayStarterPanel, ListsWhatFitsFortyFiveMinutes) {
    PreviewTodayPlanningModel model;
    // The default window is 45 minutes. "Long run" finds the 60 minute template and does not fit;
    // "Birdhouses" finds the 15 minute one and does, so it gets the single card although it comes
    // second in the list, and its estimate reads "~15m".
    model.planInput.routineTemplates = {estimatedTemplate("quick", 15), estimatedTemplate("long", 60)};
    model.planInput.dueRoutines = {dueRoutine("a", "Long run", "long"), dueRoutine("b", "Birdhouses", "quick")};
    TodayStarterPanel panel(model);
    showPlanning(panel, 460, 420);
    const auto cards = shownChildren<QWidget>(panel, QStringLiteral("starter-plan-card"));
    ASSERT_EQ(cards.size(), 1);
    // fullText() is the title before it is cut to the width, so the check does not depend on the
    // font of the machine.
    EXPECT_EQ(cards[0]->findChild<TodayOneLineLabel*>()->fullText(), QStringLiteral("Birdhouses"));
    EXPECT_EQ(cards[0]->findChild<QLabel*>(QStringLiteral("starter-plan-estimate"))->text(), QStringLiteral("~15m"));
    const auto footers = shownChildren<TodaySymbolLabel>(panel);
    ASSERT_EQ(footers.size(), 1);
    EXPECT_EQ(footers[0]->text(), QStringLiteral("45m window"));
    EXPECT_NE(planningAction(panel, QStringLiteral("Adjust")), nullptr);
}

TEST(TodayStarterPanel, KeepsALongTitleOnOneLineAndCutsTheReasonAfterTwo) {
    PreviewTodayPlanningModel model;
    // 120 letters without a space give no place to wrap, so at a panel width of 360 the title can
    // only be cut. That shows whether the label elides or grows.
    const std::string longTitle(120, 'T');
    model.planInput.dueRoutines = {dueRoutine("a", longTitle)};
    TodayStarterPanel panel(model);
    showPlanning(panel, 360, 420);
    auto* title = panel.findChild<TodayOneLineLabel*>(QStringLiteral("starter-plan-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(title->text().endsWith(QStringLiteral("\u2026")));
    // One line of text plus two pixels of slack; a second line would exceed this for any font.
    EXPECT_LE(title->height(), title->fontMetrics().height() + 2);
    auto* because = panel.findChild<NoteBodyLabel*>(QStringLiteral("starter-plan-because"));
    ASSERT_NE(because, nullptr);
    // The reason repeats the long title, so it needs more than two lines.
    EXPECT_EQ(because->visibleLines().size(), 2);
    EXPECT_TRUE(because->visibleLines().back().endsWith(QStringLiteral("\u2026")));
}

// --- Tonight session sheet ---

struct SheetFixture {
    // The order of these members matters for teardown. They are destroyed in reverse, so the
    // window goes first and deletes the panel it owns as a parent, while the model that the panel
    // refers to is still alive. The panel pointer itself owns nothing.
    PreviewTodayPlanningModel model;
    QWidget window;
    TodayStarterPanel* panel = nullptr;

    // The panel is built and settled on an empty model. Tests fill planInput afterwards without
    // publish(), which is enough because the sheet reads its input when it opens.
    SheetFixture() {
        panel = new TodayStarterPanel(model, &window);
        showPlanning(window, 900, 700);
    }

    // The returned sheet belongs to the panel and goes away after it is closed and the events have
    // settled; presentedSheet() is null from then on. A test that closes a sheet has to call
    // open() again rather than keep using the old pointer.
    TonightSessionSheet* open() {
        panel->presentTonightSheet();
        settlePlanning();
        return panel->presentedSheet();
    }
};

// Returns null for a window length that has no chip. The tests call through the result at once, so
// the minutes they pass must be among the five on offer; they use 15, 45, 60 and 90.
TonightDurationChip* chipFor(const TonightSessionSheet& sheet, std::int64_t minutes) {
    for (auto* chip : sheet.chips()) {
        if (chip->minutes() == minutes) {
            return chip;
        }
    }
    return nullptr;
}

TEST(TonightSessionSheet, OpensAtFortyFiveAndReplansForAChosenWindow) {
    SheetFixture fixture;
    // The goal's step takes 25 minutes. In the opening window of 45 that leaves a buffer of 45 -
    // 25 = 20; in the 15 minute window chosen below it does not fit, so the sheet shows its empty
    // state and drops the planned line.
    fixture.model.planInput.activeGoals = {goalWithStep("g")};
    auto* sheet = fixture.open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedDuration(), 45);
    ASSERT_EQ(sheet->chips().size(), 5);
    // Exactly the chip of the chosen length carries the accent colour, so this loop also fails if
    // a second chip looks selected.
    for (auto* chip : sheet->chips()) {
        EXPECT_EQ(chip->fillToken(), chip->minutes() == 45 ? ColorToken::accentAmber : ColorToken::bgInset);
    }
    EXPECT_TRUE(
        sheet->findChild<QLabel*>(QStringLiteral("tonight-title"))->text().endsWith(QStringLiteral("45 minutes")));
    EXPECT_EQ(shownChildren<QLabel>(*sheet, QStringLiteral("tonight-planned"))[0]->text(),
              QStringLiteral("25m planned \u00B7 20m buffer"));

    chipFor(*sheet, 15)->click();
    settlePlanning();
    EXPECT_EQ(sheet->selectedDuration(), 15);
    // The chip is looked up again after the replan, so the check holds whether or not the sheet
    // remade its chips.
    EXPECT_EQ(chipFor(*sheet, 15)->fillToken(), ColorToken::accentAmber);
    EXPECT_EQ(shownChildren<OrvaneEmptyState>(*sheet, QStringLiteral("tonight-empty")).size(), 1);
    EXPECT_TRUE(planningLabels(*sheet).contains(QStringLiteral("Nothing fits yet")));
    EXPECT_TRUE(shownChildren<QLabel>(*sheet, QStringLiteral("tonight-planned")).isEmpty());
}

TEST(TonightSessionSheet, CountsThreeBlocksAndTheirBuffer) {
    SheetFixture fixture;
    // None of the three has a template, so they count 15 minutes each: 45 planned out of 60 leaves
    // a buffer of 15.
    fixture.model.planInput.dueRoutines = {dueRoutine("a", "A"), dueRoutine("b", "B"), dueRoutine("c", "C")};
    auto* sheet = fixture.open();
    chipFor(*sheet, 60)->click();
    settlePlanning();
    EXPECT_EQ(shownChildren<QLabel>(*sheet, QStringLiteral("tonight-planned"))[0]->text(),
              QStringLiteral("45m planned \u00B7 15m buffer"));
    EXPECT_TRUE(planningLabels(*sheet).contains(QStringLiteral("3 of 3")));
    EXPECT_EQ(shownChildren<QWidget>(*sheet, QStringLiteral("tonight-suggestion-card")).size(), 3);
}

TEST(TonightSessionSheet, ShowsEachKindWithItsIconAndLabel) {
    SheetFixture fixture;
    fixture.model.planInput.dueRoutines = {dueRoutine("a", "Herbs")};
    fixture.model.planInput.activeGoals = {goalWithStep("g")};
    // Two quick wins of one title share an id; both rows stay.
    fixture.model.planInput.auditQuickWins = {{"Quest", "Unlocks a teleport."}, {"Quest", "Unlocks a teleport."}};
    auto* sheet = fixture.open();
    chipFor(*sheet, 90)->click();
    settlePlanning();
    QList<TodaySoftIconKind> icons;
    QStringList kinds;
    // The cards come in the order in which they were added, so comparing the two lists below
    // checks the order of the plan as well: the routine, then the goal step, then the quick win.
    // The icon and the label are read from the same card, so they stay paired.
    for (auto* card : shownChildren<QWidget>(*sheet, QStringLiteral("tonight-suggestion-card"))) {
        icons << card->findChild<TodaySoftFacetedIcon*>(QStringLiteral("tonight-kind-icon"))->kind();
        kinds << card->findChild<QLabel*>(QStringLiteral("tonight-kind-label"))->text();
    }
    EXPECT_EQ(icons,
              (QList<TodaySoftIconKind>{TodaySoftIconKind::navigationRoutines, TodaySoftIconKind::navigationGoals,
                                        TodaySoftIconKind::navigationProfile}));
    EXPECT_EQ(kinds, (QStringList{"Due routine", "Goal next step", "Audit quick win"}));

    // With the routine gone the three cards are the goal step and both quick wins. Telling
    // suggestions apart by id alone would merge the wins and leave two. publish() reaches the
    // sheet while it is open, so it replans without being opened again.
    fixture.model.planInput.dueRoutines.clear();
    fixture.model.publish();
    settlePlanning();
    EXPECT_EQ(shownChildren<QWidget>(*sheet, QStringLiteral("tonight-suggestion-card")).size(), 3);
    EXPECT_TRUE(planningLabels(*sheet).contains(QStringLiteral("3 of 3")));
}

TEST(TonightSessionSheet, OpenToolsClosesFirstAndDoneOnlyCloses) {
    SheetFixture fixture;
    QStringList order;
    // Both handlers append to one list, so the comparison shows the order of the two signals and
    // not just that they came. This connection is on the panel and outlasts the first sheet: if
    // Done also asked for the tools, the second half would record it.
    QObject::connect(fixture.panel, &TodayStarterPanel::openToolsRequested, [&] { order << "tools"; });

    auto* sheet = fixture.open();
    QObject::connect(sheet, &QDialog::finished, [&] { order << "closed"; });
    sheet->openToolsButton()->click();
    EXPECT_EQ(order, (QStringList{"closed", "tools"}));

    // Lets the first sheet finish going away before the list is cleared, so nothing left over from
    // it can land in the second half.
    settlePlanning();
    order.clear();
    sheet = fixture.open();
    ASSERT_NE(sheet, nullptr);
    // The earlier connection was to the first sheet, so the new one needs its own.
    QObject::connect(sheet, &QDialog::finished, [&] { order << "closed"; });
    sheet->doneButton()->click();
    EXPECT_EQ(order, (QStringList{"closed"}));
}

TEST(TonightSessionSheet, StartsAtFortyFiveEachTimeItOpens) {
    SheetFixture fixture;
    auto* sheet = fixture.open();
    // Picks a length other than the default, so that a choice remembered by the panel would show
    // up as 90 when the sheet opens again.
    chipFor(*sheet, 90)->click();
    settlePlanning();
    EXPECT_EQ(sheet->selectedDuration(), 90);
    sheet->doneButton()->click();
    settlePlanning();
    EXPECT_EQ(fixture.panel->presentedSheet(), nullptr);
    sheet = fixture.open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedDuration(), 45);
    sheet->doneButton()->click();
}

// --- Loop setup banner ---

std::vector<PlayerRoutine> coreRoutines(std::initializer_list<const char*> slugs) {
    // The banner recognises core routines by their template slug; the "r-" ids and the titles just
    // have to be there.
    std::vector<PlayerRoutine> routines;
    for (const char* slug : slugs) {
        routines.push_back(dueRoutine(std::string("r-") + slug, slug, std::string(slug)));
    }
    return routines;
}

// One state of the profile and what the banner should make of it. The detail and the two button
// flags are read just for visible cases; a hidden banner is not checked further.
struct BannerStateCase {
    const char* name;
    std::vector<PlayerRoutine> routines;
    std::vector<PlayerGoal> goals;
    bool visible;
    QString detail;
    bool install;
    bool goal;
};

TEST(LoopSetupBanner, ShowsWhatIsMissing) {
    // The sentence names the four core routines whichever of them is missing, so "no weekly" and
    // "new profile" share it. It ends in a full stop when it stands alone, and is joined to the
    // goal part by a semicolon when both are missing.
    const QString routinesSentence = QStringLiteral("Add Herb Run, Birdhouse Run, Dailies, and weekly Tears of Guthix");
    const std::vector<BannerStateCase> cases{
        {"complete",
         coreRoutines({"herb-run", "birdhouse-run", "dailies", "tears-of-guthix"}),
         {goalWithStep("g")},
         false,
         QString(),
         false,
         false},
        {"no weekly",
         coreRoutines({"herb-run", "birdhouse-run", "dailies"}),
         {goalWithStep("g")},
         true,
         routinesSentence + ".",
         true,
         false},
        {"paused goals only",
         coreRoutines({"herb-run", "birdhouse-run", "dailies", "tears-of-guthix"}),
         {goalWithStep("g", GoalState::paused), goalWithStep("h", GoalState::completed)},
         true,
         QStringLiteral("choose at least one goal."),
         false,
         true},
        {"new profile", {}, {}, true, routinesSentence + QStringLiteral("; choose at least one goal."), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewTodayPlanningModel model;
        model.routineList = c.routines;
        model.goalList = c.goals;
        QWidget page;
        // The page owns the banner and is what gets shown. Calling show() on the banner itself
        // would set the very visibility that the next check reads.
        auto& banner = *new LoopSetupBanner(model, std::make_shared<Published<bool>>(false), &page);
        showPlanning(page, 900, 120);
        EXPECT_EQ(banner.isVisible(), c.visible);
        if (!c.visible) {
            continue;
        }
        EXPECT_EQ(banner.detailText(), c.detail);
        EXPECT_TRUE(planningLabels(banner).contains(QStringLiteral("Set up your real loop")));
        // A button for a part that is not missing does not exist at all: its accessor returns null
        // rather than a disabled button.
        EXPECT_EQ(banner.installButton() != nullptr, c.install);
        EXPECT_EQ(banner.goalButton() != nullptr, c.goal);
    }
}

TEST(LoopSetupBanner, RemakesItsControlsOnlyWhenWhatItShowsChanged) {
    PreviewTodayPlanningModel model;
    LoopSetupBanner banner(model, std::make_shared<Published<bool>>(false));
    showPlanning(banner, 900, 120);
    // A QPointer turns null when the button is deleted. A plain pointer could match a new button
    // made at the same address, and the check below would then pass by accident.
    const QPointer<OrvaneButton> install = banner.installButton();
    ASSERT_FALSE(install.isNull());

    // A stored event announces a change that leaves the banner's content as it was.
    model.publish();
    settlePlanning();
    EXPECT_EQ(banner.installButton(), install.data());

    // Now the four routines are there and the goal is still missing, so the content really
    // differs: the install button has to go and the text shrinks to the goal part.
    model.routineList = coreRoutines({"herb-run", "birdhouse-run", "dailies", "tears-of-guthix"});
    model.publish();
    settlePlanning();
    EXPECT_EQ(banner.installButton(), nullptr);
    EXPECT_NE(banner.goalButton(), nullptr);
    EXPECT_EQ(banner.detailText(), QStringLiteral("choose at least one goal."));
}

TEST(LoopSetupBanner, IgnoresClicksWhileInstallingButKeepsTheGoalButton) {
    PreviewTodayPlanningModel model;
    auto installing = std::make_shared<Published<bool>>(false);
    LoopSetupBanner banner(model, installing);
    showPlanning(banner, 900, 120);
    banner.installButton()->click();
    settlePlanning();
    EXPECT_EQ(model.installCalls, 1);
    EXPECT_FALSE(installing->get());

    // The flag is shared between the page and its banners, so setting it by hand stands for an
    // install in progress without having to hold one open. The click above already ended with the
    // flag false again.
    installing->set(true);
    settlePlanning();
    OrvaneButton* install = banner.installButton();
    ASSERT_NE(install, nullptr);
    EXPECT_FALSE(install->isEnabled());
    EXPECT_TRUE(install->text().isEmpty());
    EXPECT_NE(install->findChild<OrvaneSpinner*>(), nullptr);
    // click() does nothing on a disabled button, so the count stays at the 1 from the first click.
    install->click();
    EXPECT_EQ(model.installCalls, 1);

    QSignalSpy goals(&banner, &LoopSetupBanner::chooseGoalRequested);
    ASSERT_TRUE(banner.goalButton()->isEnabled());
    banner.goalButton()->click();
    EXPECT_EQ(goals.size(), 1);

    // A banner built while the page's install runs shows it too.
    LoopSetupBanner rebuilt(model, installing);
    showPlanning(rebuilt, 900, 120);
    EXPECT_FALSE(rebuilt.installButton()->isEnabled());
}

TEST(LoopSetupBanner, PutsTheButtonsUnderTheCopyWhenNarrow) {
    PreviewTodayPlanningModel model;
    LoopSetupBanner banner(model, std::make_shared<Published<bool>>(false));
    showPlanning(banner, 1000, 140);
    EXPECT_EQ(banner.arrangements()->currentArrangement(), banner.wideArrangement());
    banner.resize(320, 220);
    settlePlanning();
    ASSERT_EQ(banner.arrangements()->currentArrangement(), banner.narrowArrangement());
    // The detail text is looked up inside the narrow arrangement, so the one measured belongs to
    // the arrangement on show and not to the wide one.
    const QWidget* detail = banner.narrowArrangement()->findChild<QWidget*>(QStringLiteral("loop-setup-detail"));
    // Label and buttons sit in different parents, so their positions are mapped to the banner
    // before they are compared. The point at the label's full height is its bottom edge; a button
    // may start right there but not above it.
    const int detailBottom = detail->mapTo(&banner, QPoint(0, detail->height())).y();
    EXPECT_GE(banner.installButton()->mapTo(&banner, QPoint(0, 0)).y(), detailBottom);
    EXPECT_GE(banner.goalButton()->mapTo(&banner, QPoint(0, 0)).y(), detailBottom);
}

TEST(LoopSetupBanner, OneClickAddsTheMissingWeeklyRoutineOfTheShippedPack) {
    const std::filesystem::path shippedPack(ORVANE_BUILT_GAME_DB);
    // The pack is a build product, so its absence skips the test instead of failing it.
    if (!std::filesystem::exists(shippedPack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    testing::DevAppModelHarness harness;
    // The setup has an order: the pack is given to the harness before the model is made, and the
    // active profile is stored before bootstrap(), which is expected to pick it up.
    harness.bundleGameDatabase(shippedPack);
    auto model = harness.makeModel();
    const auto start = testing::DevAppModelHarness::startTime();
    model->playerDatabase()->createProfile({.id = "p1",
                                            .name = "Zezima",
                                            .rsn = "Zezima",
                                            .accountType = AccountType::main,
                                            .isActive = true,
                                            .isArchived = false,
                                            .createdAt = start,
                                            .updatedAt = start});
    harness.run(model->bootstrap());
    ASSERT_TRUE(model->activeProfileID());
    for (const auto* slug : {"herb-run", "birdhouse-run", "dailies"}) {
        const auto& templates = model->routineTemplates();
        const auto found = std::find_if(templates.begin(), templates.end(),
                                        [slug](const GameRoutineTemplate& t) { return t.slug == slug; });
        ASSERT_NE(found, templates.end()) << slug;
        // Passes a copy, so the task owns its template and does not hold a reference into the
        // model's list while that model changes.
        harness.run(model->addRoutine(GameRoutineTemplate(*found)));
    }
    // The dailies brought the weekly routine along; a profile from before
    // that has the three without it.
    for (const auto& routine : model->routines()) {
        if (routine.templateSlug == "tears-of-guthix") {
            harness.run(model->deleteRoutine(routine.id));
        }
    }
    // An active goal of the same profile settles the goal half of the banner, so that what it
    // still asks for is the weekly routine.
    PlayerGoal goal = goalWithStep("goal-1");
    goal.profileID = "p1";
    goal.createdAt = start;
    harness.run(model->addGoal(goal));

    DevAppTodayPlanningModel planning(*model);
    auto installing = std::make_shared<Published<bool>>(false);
    QWidget page;
    auto& banner = *new LoopSetupBanner(planning, installing, &page);
    showPlanning(page, 900, 120);
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.detailText(), QStringLiteral("Add Herb Run, Birdhouse Run, Dailies, and weekly Tears of Guthix."));
    ASSERT_NE(banner.installButton(), nullptr);
    EXPECT_EQ(banner.goalButton(), nullptr);

    banner.installButton()->click();
    // The flag is up as soon as click() returns, before any event is processed. The install itself
    // runs on through the harness, and the flag dropping again marks its end.
    EXPECT_TRUE(installing->get());
    ASSERT_TRUE(harness.drainUntil([&] { return !installing->get(); }));
    settlePlanning();
    EXPECT_FALSE(banner.isVisible());
    // Three routines were kept and one was added. More than four would mean that the install had
    // added routines the profile already has.
    EXPECT_EQ(model->routines().size(), 4u);
    EXPECT_FALSE(model->companionIssue().has_value());
}

// --- Pinned notes ---

PlayerNote pinnedNote(const std::string& id, std::optional<std::string> title, std::string body, bool pinned = true) {
    // The title is optional because a missing and an empty title are separate cases in the tests.
    // Pinning is a flag of the note; the order of pinned notes is kept apart from it, in
    // savedPinnedOrder.
    PlayerNote note;
    note.id = id;
    note.profileID = "p1";
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = pinned;
    return note;
}

// Takes the ids from the row widgets and not from the list model, so it fails if a widget sits in
// a row that belongs to another note.
QStringList rowIDs(const TodayPinnedNotesSection& section) {
    QStringList ids;
    for (int row = 0; row < section.listModel()->rowCount(); ++row) {
        ids << section.rowWidget(row)->property("noteID").toString();
    }
    return ids;
}

TEST(TodayPinnedNotes, IsAbsentWithoutPinnedNotes) {
    PreviewTodayPlanningModel model;
    model.noteList = {pinnedNote("a", "Loose", "Not pinned", false)};
    QWidget page;
    auto& section = *new TodayPinnedNotesSection(model, &page);
    showPlanning(page, 600, 200);
    EXPECT_FALSE(section.isVisible());
    EXPECT_EQ(section.listModel()->rowCount(), 0);
}

TEST(TodayPinnedNotes, ListsThreeNotesInTheirSavedOrder) {
    PreviewTodayPlanningModel model;
    model.noteList = {pinnedNote("n1", "First", "One"), pinnedNote("n2", "Second", "Two"),
                      pinnedNote("n3", "Loose", "Three", false), pinnedNote("n4", "Fourth", "Four")};
    // The saved order is a preference, not the list itself. "gone" matches no note and n3 is not
    // pinned, so both are skipped; n4 and n2 follow the saved order, and n1, pinned but not saved,
    // comes last.
    model.savedPinnedOrder = {"n4", "gone", "n3", "n2"};
    TodayPinnedNotesSection section(model);
    showPlanning(section, 600, 400);
    EXPECT_FALSE(section.isHidden());
    EXPECT_EQ(rowIDs(section), (QStringList{"n4", "n2", "n1"}));
    const QStringList header = planningLabels(*section.findChild<QWidget*>(QStringLiteral("today-pinned-header")));
    EXPECT_EQ(header, (QStringList{"Pinned", "3"}));
    // Three rows at the minimum of 72 checked in the next test: 3 x 72 = 216, so the notes show
    // without scrolling.
    EXPECT_GE(section.list()->height(), 216);
    EXPECT_EQ(section.list()->dragDropMode(), QAbstractItemView::InternalMove);
}

TEST(TodayPinnedNotes, ShowsTitlesAndBodiesAsPlainText) {
    PreviewTodayPlanningModel model;
    model.noteList = {pinnedNote("untitled", std::nullopt, "Body only"),
                      pinnedNote("empty", std::string(), "Empty title"),
                      pinnedNote("long", "**Bold** title", "one\ntwo\nthree\nfour\nfive"),
                      pinnedNote("markup", "<b>x</b>", "# Heading with **stars** and [a link](https://x)")};
    TodayPinnedNotesSection section(model);
    showPlanning(section, 600, 600);
    // Rows 0 and 1 have no title and an empty title; both must leave the label out, so that no
    // blank line stands above the body.
    for (int row : {0, 1}) {
        EXPECT_EQ(section.rowWidget(row)->findChild<QLabel*>(QStringLiteral("today-pinned-title")), nullptr);
    }
    auto* title = section.rowWidget(2)->findChild<QLabel*>(QStringLiteral("today-pinned-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("**Bold** title"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // The body has five lines and three are shown, so the third is cut with an ellipsis to tell
    // that more follows.
    const auto lines = section.rowWidget(2)->findChild<NoteBodyLabel*>()->visibleLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("one"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("three")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\u2026")));
    EXPECT_EQ(section.rowWidget(3)->findChild<QLabel*>(QStringLiteral("today-pinned-title"))->textFormat(),
              Qt::PlainText);
    // The body may wrap at this width, so its lines are joined with a space before comparing. The
    // markdown signs have to survive as they were typed.
    EXPECT_EQ(section.rowWidget(3)->findChild<NoteBodyLabel*>()->visibleLines().join(QLatin1Char(' ')),
              QStringLiteral("# Heading with **stars** and [a link](https://x)"));
    for (int row = 0; row < 4; ++row) {
        EXPECT_GE(section.list()->visualRect(section.listModel()->index(row)).height(), 72);
    }
}

TEST(TodayPinnedNotes, UnpinningTheOnlyNoteRemovesTheSection) {
    PreviewTodayPlanningModel model;
    model.noteList = {pinnedNote("only", "Only", "Pinned")};
    QWidget page;
    auto& section = *new TodayPinnedNotesSection(model, &page);
    showPlanning(page, 600, 200);
    ASSERT_TRUE(section.isVisible());
    // Unpinning goes through the model, which records the id with the new state false. The section
    // is hidden and not deleted, which is why the same object can come back further down.
    section.unpinButton(0)->click();
    settlePlanning();
    EXPECT_EQ(model.pinCalls, (std::vector<std::pair<std::string, bool>>{{"only", false}}));
    EXPECT_FALSE(section.isVisible());

    // Pinned again anywhere, the section comes back.
    model.noteList[0].isPinnedToday = true;
    model.publish();
    settlePlanning();
    EXPECT_TRUE(section.isVisible());
}

TEST(TodayPinnedNotes, HandsADragOnAsAReorderAndKeepsThePublishedOrder) {
    PreviewTodayPlanningModel model;
    model.noteList = {pinnedNote("a", "A", "1"), pinnedNote("b", "B", "2"), pinnedNote("c", "C", "3")};
    TodayPinnedNotesSection section(model);
    showPlanning(section, 600, 400);
    auto* rows = section.listModel();
    using Call = std::pair<std::set<std::size_t>, std::size_t>;

    // In moveRows() the last argument is the row to insert before, so moving row 0 to 3 puts it
    // after the last of three. Moving row 1 to 1 changes nothing: it succeeds but is not handed
    // on, which leaves two recorded calls.
    EXPECT_TRUE(rows->moveRows({}, 0, 1, {}, 3));
    EXPECT_TRUE(rows->moveRows({}, 2, 1, {}, 0));
    EXPECT_TRUE(rows->moveRows({}, 1, 1, {}, 1));
    EXPECT_EQ(model.reorderCalls, (std::vector<Call>{{{0}, 3}, {{2}, 0}}));

    // A drop decoded from the view's own drag data takes the same way.
    std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(2)}));
    EXPECT_TRUE(rows->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(model.reorderCalls.back(), (Call{{2}, 0}));
    // The view's removal after a move takes nothing away.
    EXPECT_FALSE(rows->removeRows(0, 1));
    // The preview model records the reorder without publishing a new order, so the rows stay where
    // they were; a drag does not rearrange them by itself.
    EXPECT_EQ(rowIDs(section), (QStringList{"a", "b", "c"}));
}

}  // namespace
}  // namespace orvane
