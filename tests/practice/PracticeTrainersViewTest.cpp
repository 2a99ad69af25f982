#include "practice/PracticeTrainersView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollArea>
#include <QTest>

#include <chrono>
#include <memory>

#include "features/practice/PracticeHubModel.h"
#include "features/practice/PracticeHubRules.h"
#include "features/practice/PracticeTrainersModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/ManualExecutor.h"
#include "foundation/UserDefaults.h"
#include "practice/DrillKeyBindingsEditor.h"
#include "practice/PracticeScenarioCard.h"
#include "practice/PracticeScenarioGrid.h"
#include "screens/mistakes/PracticeNextPanel.h"
#include "screens/practice/JadTrainerView.h"
#include "screens/practice/TrainerHistoryView.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/tools/ToolsTabView.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeTrainerResultStore.h"
#include "support/RecordingCueAudioSink.h"
#include "support/ScrollPageCuts.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// One fixed instant serves both as the hub's present and as the time of the stored results, so
// nothing here depends on the day the tests run.
const Instant kHubViewBase{std::chrono::seconds(1'766'000'000)};

class HubViewClock final : public Clock {
public:
    Instant now() const override { return kHubViewBase; }
};

// Makes a small valid scenario from the parts the cards show. The attackers stand side by side
// along row 1, so three of them sit at x 0, 1 and 2, clear of the player at (5, 8).
DrillScenarioDefinition hubViewScenario(std::string slug, int attackers = 1, std::int64_t healers = 0,
                                        std::string verification = "Verified timings") {
    DrillScenarioDefinition scenario;
    // Copied and not moved, because the title on the next line still needs the slug.
    scenario.slug = slug;
    scenario.title = "Drill " + slug;
    scenario.category = "Inferno";
    scenario.summary = "Switch prayers on the cue.";
    scenario.verification = std::move(verification);
    scenario.healerCount = healers;
    scenario.map = ArenaMap::make(11, 11, {});
    scenario.playerSpawn = {5, 8};
    for (int i = 0; i < attackers; ++i) {
        scenario.actors.push_back({.id = "jad" + std::to_string(i),
                                   .kind = "jad",
                                   .label = "Jad",
                                   .spawn = {static_cast<std::int64_t>(i), 1},
                                   .cycleTicks = 8,
                                   .firstAttackTick = 4,
                                   .styles = {"magic"},
                                   .maxHit = 20});
    }
    return scenario;
}

// The application model as the hub sees it, over plain values.
class HubViewModel final : public PracticeHubModel {
public:
    explicit HubViewModel(std::vector<DrillScenarioDefinition> scenarios)
        : hub(main, worker, std::move(scenarios), std::make_shared<HubViewClock>()) {}

    PracticeTrainersModel& practice() override { return hub; }
    std::vector<SimResult> simResults() const override { return results; }
    std::optional<std::string> simResultsIssue() const override { return issue; }
    std::optional<HiscoreSnapshot> currentSnapshot() const override { return snapshot; }
    UserDefaults& userDefaults() override { return defaults; }
    TrainerResultStore& trainerResults() override { return store; }
    Task<void> loadSimResults() override {
        ++simLoads;
        co_return;
    }
    Task<void> loadWeaknessProfile() override {
        // Stores how many result loads had begun when this one ran. A 1 at the first show proves
        // the results came first; the other order would store 0.
        weaknessLoadsAfterSims.push_back(simLoads);
        co_return;
    }
    // Results, issue and snapshot are plain fields, so a test that changes them has to call this
    // before a view can know.
    void announceChange() override {
        ++announcements;
        signal.emit();
    }
    Signal<>& changed() override { return signal; }

    // Both executors must stay above hub, which is constructed from them: members are built in
    // this order and destroyed in reverse.
    ManualExecutor main;
    ManualExecutor worker;
    PracticeTrainersModel hub;
    std::vector<SimResult> results;
    std::optional<std::string> issue;
    std::optional<HiscoreSnapshot> snapshot;
    UserDefaults defaults;
    testing::FakeTrainerResultStore store;
    Signal<> signal;
    int simLoads = 0;
    std::vector<int> weaknessLoadsAfterSims;
    int announcements = 0;
};

class PracticeTrainersViewTest : public ::testing::Test {
protected:
    PracticeTrainersView::Services services() {
        PracticeTrainersView::Services s;
        s.clock = clock;
        // The factory keeps its own share of the clock, so the clock the timers are built on lives
        // at least as long as the factory.
        s.makeTimer = [clock = clock] { return std::make_unique<testing::FakeDrillTickTimer>(*clock); };
        s.audio = std::make_shared<testing::RecordingCueAudioSink>();
        return s;
    }
    // The view comes back hidden, so nothing has been loaded and the test hook has not been looked
    // at. Tests call show themselves when they want that. As a local of the test it is destroyed
    // before the fixture's model.
    std::unique_ptr<PracticeTrainersView> makeView() {
        auto view = std::make_unique<PracticeTrainersView>(model, services());
        view->resize(900, 1400);
        return view;
    }
    // Returns a reference to the hub's own pointer, which changes as drills open and close. A test
    // that needs the same session later has to copy it.
    const std::shared_ptr<DrillSessionModel>& session() { return model.hub.activeSession(); }

    std::shared_ptr<testing::FakeMonotonicClock> clock = std::make_shared<testing::FakeMonotonicClock>();
    // The tests pick these by position: 0 is the plain one, 1 has three attackers, and 2 has
    // healers and a verification that is still pending.
    HubViewModel model{{hubViewScenario("single-jad"), hubViewScenario("multi-jad-3", 3),
                        hubViewScenario("jad-healers", 1, 2, "Verified, pending review")}};
};

TEST_F(PracticeTrainersViewTest, TheRecommendationsWarningComesFirstAndEndsWithTheIssue) {
    auto view = makeView();
    EXPECT_EQ(view->findChild<OrvaneWarningBanner*>("tools.practice.recommendationsWarning"), nullptr);
    EXPECT_NE(view->findChild<PracticeNextPanel*>(), nullptr);

    model.hub.weaknessIssue.set("database disk image is malformed");
    view->show();
    // A widget released with deleteLater remains a child until its deferred delete is delivered,
    // and findChild could still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Lets the layouts run, since the positions compared below mean nothing before that.
    QCoreApplication::processEvents();
    auto* banner = view->findChild<OrvaneWarningBanner*>("tools.practice.recommendationsWarning");
    ASSERT_NE(banner, nullptr);
    auto* next = view->findChild<PracticeNextPanel*>();
    ASSERT_NE(next, nullptr);
    // Both positions are mapped into the view, so they compare correctly even if the widgets have
    // different parents.
    EXPECT_LT(banner->mapTo(view.get(), QPoint()).y(), next->mapTo(view.get(), QPoint()).y());
    EXPECT_LT(banner->mapTo(view.get(), QPoint()).y(), view->scenarioGrid()->mapTo(view.get(), QPoint()).y());
    bool endsWithIssue = false;
    for (auto* label : banner->findChildren<PlainLabel*>()) {
        // Checks the two ends of the text: the fixed sentence comes first and the database's own
        // message is added after it.
        endsWithIssue = endsWithIssue || (label->text().startsWith("Your attempt and drill history") &&
                                          label->text().endsWith("empty. database disk image is malformed"));
    }
    EXPECT_TRUE(endsWithIssue);

    model.hub.weaknessIssue.set(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->findChild<OrvaneWarningBanner*>("tools.practice.recommendationsWarning"), nullptr);
}

TEST_F(PracticeTrainersViewTest, ScenarioCards) {
    auto view = makeView();
    ASSERT_NE(view->scenarioGrid(), nullptr);
    const auto& cards = view->scenarioGrid()->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->foeText(), "1 foe");
    EXPECT_EQ(cards[1]->foeText(), "3 foe");
    // This scenario has one attacker and two healers, and the healers take the place of the foe
    // count.
    EXPECT_EQ(cards[2]->foeText(), "Healers");
    EXPECT_EQ(cards[1]->objectName(), "tools.practice.scenario.multi-jad-3");
    EXPECT_EQ(cards[1]->accessibleName(), "Open Drill multi-jad-3 drill");
    EXPECT_EQ(cards[0]->verificationTint(), ColorToken::accentMoss);
    EXPECT_EQ(cards[2]->verificationTint(), ColorToken::accentAmber);

    struct Case {
        const char* text;
        ColorToken tint;
    };
    // Letter case does not matter, and pending outweighs verified, so "verified, Pending" is
    // amber. A text with neither word, the empty one included, is amber too.
    for (const auto& c : {Case{"VERIFIED in game", ColorToken::accentMoss}, Case{"unverified", ColorToken::accentMoss},
                          Case{"verified, Pending", ColorToken::accentAmber}, Case{"estimate", ColorToken::accentAmber},
                          Case{"", ColorToken::accentAmber}}) {
        EXPECT_EQ(PracticeHubRules::verificationTint(c.text), c.tint) << c.text;
    }

    // A card is one button: clicking anywhere on it opens its scenario.
    view->show();
    QTest::mouseClick(cards[1], Qt::LeftButton, {}, QPoint(30, 30));
    // The drill is open as soon as the click returns, without a turn of the event loop between.
    ASSERT_NE(session(), nullptr);
    EXPECT_EQ(session()->scenario().slug, "multi-jad-3");
}

TEST_F(PracticeTrainersViewTest, TheGridFitsColumnsOfTwoHundredTwenty) {
    PracticeScenarioGrid grid(model.hub.scenarios(), {});
    grid.show();
    // A column needs 220 px, and a 12 px gap explains the boundary: two columns take 220 + 12 +
    // 220 = 452, so 451 falls back to one. At 704 three fit, taking 684. A width of 100 is less
    // than one column and still gives one, never zero.
    for (const auto& [width, columns] : std::vector<std::pair<int, int>>{{452, 2}, {451, 1}, {100, 1}, {704, 3}}) {
        grid.resize(width, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.columnCount(), columns) << width;
    }
}

// A summary longer than three lines of its card stops after the third with an
// ellipsis, and the card is tall enough for all three.
TEST_F(PracticeTrainersViewTest, ALongSummaryShowsThreeLinesEndingInAnEllipsis) {
    auto wordy = hubViewScenario("wordy");
    wordy.summary =
        "Six Jads one tick apart, so every tick of the cycle but two brings a hit: a flicking test in the spirit "
        "of the last TzHaar-Ket-Rak challenge, with the wind-up of each Jad drawn a little earlier than the game "
        "shows it and the arena left open";
    PracticeScenarioGrid grid({wordy, hubViewScenario("short")}, {});
    // The grid gets exactly the height it asks for at this width, so a card that comes out too
    // short is the fault of the height it reported.
    grid.resize(704, grid.heightForWidth(704));
    grid.show();
    QCoreApplication::processEvents();
    auto* summary = grid.cards()[0]->findChild<NoteBodyLabel*>(QStringLiteral("scenario-summary"));
    ASSERT_NE(summary, nullptr);
    const auto lines = summary->visibleLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.back().endsWith(QStringLiteral("\u2026")));
    // Height for width is what the label needs at its final width. Any less would clip the third
    // line, and the same holds for the card below.
    EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()));
    EXPECT_GE(grid.cards()[0]->height(), grid.cards()[0]->heightForWidth(grid.cards()[0]->width()));
}

// The scrolling page is as long as what it shows: the grid's height at one
// column must not hold it taller once the cards sit side by side.
TEST_F(PracticeTrainersViewTest, ThePageEndsWithItsLastSection) {
    auto view = makeView();
    // Wide enough for at least three columns, and low enough that the page cannot simply be
    // stretched to fill the window.
    view->resize(1100, 500);
    view->show();
    QCoreApplication::processEvents();
    auto* column = view->findChild<QWidget*>(QStringLiteral("tools.practice-column"));
    auto* hub = view->findChild<QWidget*>(QStringLiteral("tools.practice.hub"));
    ASSERT_NE(column, nullptr);
    ASSERT_NE(hub, nullptr);
    ASSERT_GE(view->scenarioGrid()->columnCount(), 3);
    // Below the hub only the column's spacing and margin.
    EXPECT_LE(column->height(), hub->geometry().bottom() + 1 + 2 * 16);
}

// The hub as the Tools tab shows it to a player with a couple of drills
// behind them and nothing to practice yet: the empty recommendations, the
// cards, the history with its scenario filter, the key bindings and the
// trainers, the Jad one with its healer row. At the narrowest window nothing
// reaches past the view, so the page only scrolls up and down; wide again,
// every row is side by side and the cards share a line as before.
TEST_F(PracticeTrainersViewTest, AtTheNarrowestWindowNothingReachesPastTheView) {
    // The results belong to two different scenarios, and the test needs the history's scenario
    // filter to be present. One carries reaction values and the other none.
    model.results = {SimResult("r2", "p1", "single-jad", "graded", 1, 1000, 0.9,
                               SimResultMetrics::make({80, 160, 420}, 6, 0, 0).encodeJSONString(), kHubViewBase),
                     SimResult("r1", "p1", "legacy-jad", "graded", 1, 1000, 0.4,
                               SimResultMetrics::make({}, 0, 0, 0).encodeJSONString(), kHubViewBase)};
    auto s = services();
    // The plain services leave the editor out. The real one is put in so that its width counts in
    // the checks below.
    s.keyBindingsEditor = [](UserDefaults& defaults, QWidget* parent) -> QWidget* {
        return new DrillKeyBindingsEditor(defaults, parent);
    };
    // Chosen before the tab is built, so that the tab opens on the practice screen the test then
    // looks up.
    ToolsSectionChoice::choose(model.defaults, ToolsSection::practice);
    ToolsTabView tab(model.defaults, [&](ToolsSection section, QWidget* parent) -> QWidget* {
        return section == ToolsSection::practice ? new PracticeTrainersView(model, s, parent) : nullptr;
    });
    tab.resize(1280, 800);
    tab.show();
    auto* page = qobject_cast<PracticeTrainersView*>(tab.toolScreen());
    ASSERT_NE(page, nullptr);
    auto* scroll = page->findChild<QScrollArea*>("tools.practice-scroll");
    auto* jad = page->findChild<JadTrainerView*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(jad, nullptr);
    // Healer mode brings up the extra row, so the trainer is tested at its fullest.
    jad->model().setMode(JadDrillMode::healers);
    ASSERT_NE(page->scenarioGrid(), nullptr);
    ASSERT_NE(page->history()->scenarioFilter(), nullptr);

    struct Case {
        int width;
        int height;
        bool oneColumn;
    };
    // The same tab goes wide, narrow and wide again. The last pass catches a row that folded and
    // failed to unfold, which a fresh window at each size would miss.
    for (const Case c : {Case{1280, 800, false}, Case{360, 640, true}, Case{1280, 800, false}}) {
        SCOPED_TRACE(c.width);
        tab.resize(c.width, c.height);
        // Nested layouts settle a level per turn of the loop; the trainers'
        // rows sit six deep.
        for (int turn = 0; turn < 8; ++turn) {
            QCoreApplication::processEvents();
        }
        // A page wider than its viewport would need sideways scrolling.
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        const QStringList cuts = testing::scrollPageCuts(*scroll);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QStringLiteral("; ")).toStdString();
        // Compares two booleans, so the wide cases require more than one column without fixing how
        // many.
        EXPECT_EQ(page->scenarioGrid()->columnCount() == 1, c.oneColumn);
        if (!c.oneColumn) {
            for (const auto* row : page->findChildren<FoldingRow*>()) {
                EXPECT_FALSE(row->isStacked()) << row->objectName().toStdString();
            }
        }
    }
}

TEST_F(PracticeTrainersViewTest, NoScenariosShowsTheEmptyStateWithTheReadFailure) {
    HubViewModel empty{{}};
    PracticeTrainersView view(empty, services());
    EXPECT_EQ(view.scenarioGrid(), nullptr);
    EXPECT_NE(view.findChild<OrvaneEmptyState*>("tools.practice.noScenarios"), nullptr);
    // Looks the state up afresh on each call, because the widget may have been replaced after the
    // issue changed. A missing state counts as not showing the text.
    const auto shows = [&](const QString& text) {
        auto* state = view.findChild<OrvaneEmptyState*>("tools.practice.noScenarios");
        if (state == nullptr) {
            return false;
        }
        for (auto* label : state->findChildren<PlainLabel*>()) {
            if (label->text() == text) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shows("Bundled practice scenarios are missing from this content pack. Rebuild the pack or reinstall "
                      "Orvane RS."));

    // The reason for the failed read takes the place of the general advice about the content pack.
    empty.hub.scenariosIssue.set("The bundled drill scenarios could not be read: no such column: actors_json");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shows("The bundled drill scenarios could not be read: no such column: actors_json"));
}

TEST_F(PracticeTrainersViewTest, LaunchReadsTheStoredCueSetting) {
    struct Case {
        const char* name;
        std::optional<Json> stored;
        bool audio;
    };
    // Cues are off just for a stored boolean false. A missing key, the text "false" and the number
    // 0 leave them on, so a value of the wrong type cannot silence a drill.
    const std::vector<Case> cases{
        {"never written", std::nullopt, true}, {"stored false", Json(false), false},
        {"stored true", Json(true), true},     {"the text false", Json("false"), true},
        {"a number", Json(0), true},
    };
    auto view = makeView();
    for (const auto& c : cases) {
        if (c.stored) {
            model.defaults.setValue(PracticeHubRules::audioCuesKey, *c.stored);
        } else {
            model.defaults.remove(PracticeHubRules::audioCuesKey);
        }
        // One view launches every case, which shows that the setting is read at each launch and
        // not once when the view is made.
        view->launch(model.hub.scenarios()[0]);
        ASSERT_NE(session(), nullptr);
        EXPECT_EQ(session()->audioCuesEnabled(), c.audio) << c.name;
    }
}

TEST_F(PracticeTrainersViewTest, LaunchTakesTheSnapshotsLevelsAndNoPrayerBonus) {
    auto view = makeView();
    view->launch(model.hub.scenarios()[0]);
    // With no snapshot yet, both levels fall back to 99.
    EXPECT_EQ(session()->state().player.maxHP, 99);
    EXPECT_EQ(session()->state().player.maxPrayerPoints, 99);
    EXPECT_EQ(session()->rules().prayerBonus, 0);

    HiscoreSnapshot snapshot;
    // The mixed spelling is deliberate: skill names have to match whatever their letter case. The
    // launch below must then use 85 and 70 in place of the fallback.
    snapshot.skills = {
        {"Attack", std::nullopt, 80, 0}, {"hitpoints", std::nullopt, 85, 0}, {"PRAYER", std::nullopt, 70, 0}};
    model.snapshot = snapshot;
    view->launch(model.hub.scenarios()[0]);
    EXPECT_EQ(session()->state().player.maxHP, 85);
    EXPECT_EQ(session()->state().player.maxPrayerPoints, 70);
    EXPECT_EQ(session()->rules().prayerBonus, 0);

    struct Case {
        std::vector<HiscoreSkill> skills;
        PracticeHubRules::Levels levels;
    };
    // Levels are hitpoints, then prayer. Values under 1 are raised, so 0 and -3 give {1, 1}. A
    // skill that is not listed counts as 99, so prayer 43 alone gives {99, 43}. With duplicates
    // the first entry wins, 50 and not 60.
    const std::vector<Case> cases{
        {{{"Hitpoints", std::nullopt, 0, 0}, {"Prayer", std::nullopt, -3, 0}}, {1, 1}},
        {{{"Prayer", std::nullopt, 43, 0}}, {99, 43}},
        {{{"Hitpoints", std::nullopt, 50, 0}, {"hitpoints", std::nullopt, 60, 0}}, {50, 99}},
        {{}, {99, 99}},
    };
    for (const auto& c : cases) {
        HiscoreSnapshot s;
        s.skills = c.skills;
        EXPECT_EQ(PracticeHubRules::skillLevels(s), c.levels);
    }
    EXPECT_EQ(PracticeHubRules::skillLevels(std::nullopt), (PracticeHubRules::Levels{99, 99}));
}

TEST_F(PracticeTrainersViewTest, EachShowReloadsResultsThenTheProfileThenAnnounces) {
    auto view = makeView();
    EXPECT_EQ(model.simLoads, 0);
    view->show();
    // The loads run within the call to show, so no events need processing before the counts are
    // read.
    EXPECT_EQ(model.simLoads, 1);
    EXPECT_EQ(model.weaknessLoadsAfterSims, std::vector<int>{1});
    EXPECT_EQ(model.announcements, 1);
    // Hiding first makes the next show a real one; showing a view that is already visible would
    // not deliver another show event.
    view->hide();
    view->show();
    EXPECT_EQ(model.simLoads, 2);
    EXPECT_EQ(model.announcements, 2);
}

TEST_F(PracticeTrainersViewTest, TheTestHookOpensAKnownScenarioOnce) {
    // The stored slug asks the hub to open that drill. It is set before the view exists, to prove
    // that construction alone does not act on it.
    model.defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "multi-jad-3");
    auto view = makeView();
    EXPECT_EQ(session(), nullptr);  // only when shown
    view->show();
    ASSERT_NE(session(), nullptr);
    EXPECT_EQ(session()->scenario().slug, "multi-jad-3");
    // Using the request removes it, so a later show does not open the drill again. The Tools
    // section is switched to practice along with it.
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey), std::nullopt);
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::sectionKey), "practice");
    EXPECT_TRUE(view->showsDrill());
}

TEST_F(PracticeTrainersViewTest, TheTestHookWaitsWhileADrillIsOpenOrTheSlugIsUnknown) {
    auto view = makeView();
    view->launch(model.hub.scenarios()[0]);
    // A copy of the pointer, so the comparison after show tells whether the very same session is
    // still open.
    const auto open = session();
    model.defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "multi-jad-3");
    view->show();
    EXPECT_EQ(session(), open);
    // The request is left in place and not dropped while another drill is open.
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey), "multi-jad-3");

    model.hub.closeDrill();
    model.defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "zuk-wave");
    // The hook is looked at on show, so the view has to go away and come back before the unknown
    // slug is tried.
    view->hide();
    view->show();
    EXPECT_EQ(session(), nullptr);
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey), "zuk-wave");
    // A slug that cannot be opened must not change the player's chosen section either.
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::sectionKey), std::nullopt);

    // A new scenario list with another count tries again.
    auto scenarios = model.hub.scenarios();
    scenarios.push_back(hubViewScenario("zuk-wave"));
    // The longer list opens the waiting drill without another show, and the request is then used
    // up as usual.
    model.hub.scenarios.set(scenarios);
    ASSERT_NE(session(), nullptr);
    EXPECT_EQ(session()->scenario().slug, "zuk-wave");
    EXPECT_EQ(model.defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey), std::nullopt);
}

TEST_F(PracticeTrainersViewTest, ClosingTheDrillReturnsToTheHubWithoutAReview) {
    auto view = makeView();
    view->show();
    view->launch(model.hub.scenarios()[1]);
    ASSERT_TRUE(view->showsDrill());
    EXPECT_EQ(view->scenarioGrid(), nullptr);
    // Keeps the session alive after the hub lets go of it, so that the test can still ask whether
    // it is playing.
    const auto open = session();
    // The drill has to be running, or the later check that going back stopped it would prove
    // nothing.
    open->play();
    PostDrillReviewSummary review;
    review.headline = "1 mistake";
    // Set by hand so there is a review to clear. Going back must leave none behind, or the hub
    // would still hold one for a closed drill.
    model.hub.postDrillReview.set(review);

    auto* back = view->findChild<QAbstractButton*>("tools.practice.drill.back");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->showsDrill());
    EXPECT_NE(view->scenarioGrid(), nullptr);
    EXPECT_FALSE(open->isPlaying());
    EXPECT_EQ(session(), nullptr);
    EXPECT_EQ(model.hub.postDrillReview(), std::nullopt);
}

TEST_F(PracticeTrainersViewTest, TheDrillScreenComesFromTheFactoryGiven) {
    auto s = services();
    std::shared_ptr<DrillSessionModel> given;
    std::function<void()> back;
    // The factory keeps what it was handed, so the test can compare the session and call the way
    // back itself. The new widget belongs to the parent it is given.
    s.drillScreen = [&](PracticeTrainersModel&, std::shared_ptr<DrillSessionModel> session,
                        std::function<void()> onBack, QWidget* parent) {
        given = std::move(session);
        back = std::move(onBack);
        return new QWidget(parent);
    };
    s.keyBindingsEditor = [](UserDefaults&, QWidget* parent) {
        auto* editor = new QWidget(parent);
        editor->setObjectName("key-editor");
        return editor;
    };
    // Declared after the services and the captured variables, so the view is destroyed before what
    // the factories refer to.
    PracticeTrainersView view(model, s);
    EXPECT_NE(view.findChild<QWidget*>("key-editor"), nullptr);
    view.launch(model.hub.scenarios()[2]);
    // Compares pointers: the factory must receive the hub's active session itself, not another one
    // like it.
    EXPECT_EQ(given, session());
    ASSERT_TRUE(back);
    // A drill screen from outside has no back button the test knows of, so calling the function it
    // was given has to be enough to leave the drill.
    back();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.showsDrill());
}

TEST_F(PracticeTrainersViewTest, HistoryAndTrainingIssueFollowTheModel) {
    auto view = makeView();
    // The view is never shown in this test, so the question is asked relative to the view; plain
    // visibility would be false both before and after.
    EXPECT_FALSE(view->history()->isVisibleTo(view.get()));
    // The slug matches none of the fixture's scenarios, and the result still counts in the
    // history, which reads "Last 1".
    model.results = {SimResult("r1", "p1", "legacy-jad", "graded", 1, 1000, 0.5, "{}", kHubViewBase)};
    model.issue = "database or disk is full";
    // The assignments above tell nobody. This emit is what makes the view read the model again.
    model.announceChange();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->history()->isVisibleTo(view.get()));
    EXPECT_EQ(view->history()->content().headerDetail, "Last 1");
    EXPECT_NE(view->findChild<OrvaneWarningBanner*>("tools.practice.trainingIssue"), nullptr);
}

}  // namespace
}  // namespace orvane
