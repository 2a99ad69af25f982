/*
 * Drives the practice drill screen and its panels through Qt widgets and events, and checks what
 * the player sees against the session behind it. Screen tests build a DrillScreenFixture, adjust
 * its fields, call open(), show the screen, and then act through clicks, keys or direct session
 * calls. The session advances through stepOnce or through the fixture's fake clock and timer, so a
 * test decides when each tick happens. Work queued on fixture.main, such as a save or a deferred
 * prewarm, stays in flight until the test drains it. The HUD, death review and key binding tests
 * build their widget directly, without a screen.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "arena/models/ArenaActorLayer.h"
#include "features/practice/ArenaPlayerComposer.h"
#include "practice/DrillDeathReviewPanel.h"
#include "practice/DrillHUDView.h"
#include "practice/DrillKeyBindingsEditor.h"
#include "practice/DrillScreenFixture.h"
#include "practice/InventoryPanel.h"
#include "practice/OrbsPanel.h"
#include "practice/PrayerBookPanel.h"
#include "ui/LineLimitedLabel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane::testing {
namespace {

using namespace std::chrono_literals;

// Plays the drill without a prayer until it ends (or gives up).
void playUntilTheEnd(DrillSessionModel& session) {
    // The bound keeps a drill that never ends from hanging the test. Running out of ticks is not
    // reported here, so callers assert review.ended afterwards.
    for (int tick = 0; tick < 2000 && !session.state().review.ended; ++tick) {
        session.stepOnce();
    }
}

// Answers the earliest open cue with its protection prayer, as a player would.
void answerTheCue(DrillSessionModel& session) {
    // The first entry's value is the attack style. Anything but ranged is answered with the magic
    // prayer, and with no open cue the current overhead is left as it is.
    const auto& cues = session.state().activeCues;
    if (!cues.empty()) {
        session.setOverhead(cues.begin()->second == JadAttackStyle::ranged ? JadPrayer::ranged : JadPrayer::magic);
    }
}

// Plays well until the first graded impact, past the warm-up.
void stepUntilAnImpact(DrillSessionModel& session) {
    // The cue is answered before the step, so the prayer is already chosen when that tick is
    // worked out. If no impact comes within 400 ticks, totalImpacts is still 0 and the caller has
    // to notice.
    for (int tick = 0; tick < 400 && session.state().review.totalImpacts == 0; ++tick) {
        answerTheCue(session);
        session.stepOnce();
    }
}

// Sends one key press as the window system would, auto-repeat or not.
bool sendKey(QWidget& widget, Qt::Key key, const QString& text, bool autoRepeat = false) {
    // sendEvent delivers synchronously, so the event can live on the stack and be read straight
    // afterwards. An event the widget ignored comes back unaccepted, which is how the tests tell a
    // key let through from a key handled.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(&widget, &press);
    return press.isAccepted();
}

// A failed ASSERT returns from this helper only, which is why it must stay void. The failure is
// recorded, but the calling test carries on.
void showActive(QWidget& widget) {
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
}

TEST(DrillPracticeScreen, ClientRuntimeDrillShowsOnlyTheHeaderAndThePage) {
    auto scenario = DrillScreenFixture::multiJad();
    // Only the slug differs from the ordinary multi-Jad scenario, so the slug alone turns the
    // screen into a client runtime page.
    scenario.slug = "inferno-triple-jad";
    DrillScreenFixture fixture(scenario);
    // Started before the screen opens, so that the isPlaying check below shows the screen stopping
    // a running session and not merely finding an idle one.
    fixture.session->play();
    auto& screen = fixture.open();
    screen.show();
    EXPECT_TRUE(screen.isClientRuntime());
    EXPECT_FALSE(fixture.session->isPlaying());
    EXPECT_FALSE(fixture.session->arenaOwnsAudioCues());
    EXPECT_EQ(screen.headerStatusLabel()->text(), QStringLiteral("Client runtime · 600 ms game ticks"));
    ASSERT_NE(screen.clientRuntimeArea(), nullptr);
    EXPECT_GE(screen.clientRuntimeArea()->minimumHeight(), 760);
    // The fixture's default host has no runtime to offer, so the area holds a single label with
    // the message.
    const auto labels = screen.clientRuntimeArea()->findChildren<PlainLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Jad client runtime is missing. Run make build."));
    // The drill controls are absent, not hidden: their accessors return null, so code shared by
    // both kinds of screen has to check before using them.
    EXPECT_EQ(screen.playButton(), nullptr);
    EXPECT_EQ(screen.orbsPanel(), nullptr);
    EXPECT_EQ(screen.loadoutRow(), nullptr);
    // The fixture fills this list whenever a prewarm finishes, so an empty list means no arena
    // models were asked for.
    EXPECT_TRUE(fixture.prewarmed.empty());
    // Keys are the page's.
    EXPECT_FALSE(sendKey(screen, Qt::Key_1, QStringLiteral("1")));
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::none);
    // A tick is stepped as well, because a key that had queued a prayer change would only show in
    // the state after the next tick.
    fixture.session->stepOnce();
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::none);
}

// Hands out a bare page per drill and remembers the seed it was made for.
class RecordingJadClientRuntimeHost final : public JadClientRuntimeHost {
public:
    QWidget* makeRuntimeView(std::uint64_t seed, QWidget* parent) override {
        seeds.push_back(seed);
        // The parent owns the page, so it dies with the widget it was placed in. The host only
        // watches it.
        auto* page = new QWidget(parent);
        pages.emplace_back(page);
        return page;
    }

    std::vector<std::uint64_t> seeds;
    // QPointer turns null when its widget is deleted, which lets the test see that the first page
    // went away without touching freed memory.
    std::vector<QPointer<QWidget>> pages;
};

TEST(DrillPracticeScreen, EachClientRuntimeDrillGetsANewPageWithItsOwnSeed) {
    auto scenario = DrillScreenFixture::multiJad();
    scenario.slug = "inferno-triple-jad";
    DrillScreenFixture fixture(scenario);
    RecordingJadClientRuntimeHost host;
    // open() dereferences this pointer, so the replacement has to be in place before the first
    // screen is built.
    fixture.host = &host;
    fixture.open().show();
    // The screen was built on a reference to the session, so it has to go before the session is
    // replaced. The other order would leave it referring to a destroyed session.
    fixture.screen.reset();
    // The fixture's own session uses seed 7 and this one uses 8, which gives the expected {7, 8}.
    fixture.session = std::make_unique<DrillSessionModel>(scenario, 8, 99, 70, 0, false, fixture.panels.clock,
                                                          fixture.panels.timer, fixture.panels.sound);
    auto& second = fixture.open();
    second.show();
    EXPECT_EQ(host.seeds, (std::vector<std::uint64_t>{7, 8}));
    ASSERT_EQ(host.pages.size(), 2u);
    EXPECT_TRUE(host.pages[0].isNull());
    ASSERT_FALSE(host.pages[1].isNull());
    EXPECT_TRUE(second.clientRuntimeArea()->isAncestorOf(host.pages[1]));
}

TEST(DrillPracticeScreen, PreparesTheArenaThenShowsItWithANoteForWhatWillNotRender) {
    auto scenario = DrillScreenFixture::multiJad();
    // Copying an existing actor keeps its other fields plausible, so the new kind is what the
    // screen has to cope with. The fallback avoids calling front() on an empty list.
    DrillScenarioActor dragon = scenario.actors.empty() ? DrillScenarioActor{} : scenario.actors.front();
    dragon.id = "dragon-1";
    dragon.kind = "dragon";
    scenario.actors.push_back(dragon);
    DrillScreenFixture fixture(scenario);
    // One failure is a projectile of the drill and the other is worn gear, because the note has to
    // treat them differently.
    fixture.failingModels = {"jad-ranged-projectile", "masori-mask-f"};
    auto& screen = fixture.open();
    // The prewarm is not deferred here, so no draining of fixture.main is needed: show() alone
    // takes the arena from not ready to ready.
    EXPECT_FALSE(screen.arenaReady());
    EXPECT_FALSE(screen.playButton()->isEnabled());
    screen.show();
    EXPECT_TRUE(screen.arenaReady());
    EXPECT_TRUE(screen.playButton()->isEnabled());
    ASSERT_NE(screen.arenaView(), nullptr);
    EXPECT_EQ(fixture.views.viewsMade(), 1);
    EXPECT_NE(std::find(fixture.prewarmed.begin(), fixture.prewarmed.end(), "player-base"), fixture.prewarmed.end());
    // The mask is listed although it fails, because the fixture records the whole request and not
    // just the models that loaded.
    EXPECT_NE(std::find(fixture.prewarmed.begin(), fixture.prewarmed.end(), "masori-mask-f"), fixture.prewarmed.end());
    ASSERT_TRUE(screen.arenaUnavailableNote().has_value());
    EXPECT_NE(screen.arenaUnavailableNote()->find("dragon"), std::string::npos);
    EXPECT_NE(screen.arenaUnavailableNote()->find("jad-ranged-projectile"), std::string::npos);
    // Gear without a model is simply not worn.
    EXPECT_EQ(screen.arenaUnavailableNote()->find("masori"), std::string::npos);
    EXPECT_TRUE(screen.unavailableNoteView()->isVisible());
    const auto badges = screen.unavailableNoteView()->findChildren<OrvaneBadge*>();
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges[0]->text().toStdString(), *screen.arenaUnavailableNote());
}

TEST(DrillPracticeScreen, GivesTheArenaTheCuesWhileShownAndBackWhenHidden) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // Stored before the screen opens, so the check below proves the screen passes the saved
    // setting on to the session.
    fixture.defaults.setValue("orvane.trainer.audioCues", false);
    auto& screen = fixture.open();
    screen.show();
    EXPECT_TRUE(fixture.session->arenaOwnsAudioCues());
    EXPECT_FALSE(fixture.session->audioCuesEnabled());
    // One entry means the presets were reloaded once, for the profile that was active.
    EXPECT_EQ(fixture.model.reloadedFor, (std::vector<std::optional<std::string>>{"profile-1"}));
    // The switch is followed while the screen is up.
    fixture.defaults.setValue("orvane.trainer.audioCues", true);
    EXPECT_TRUE(fixture.session->audioCuesEnabled());
    screen.playButton()->click();
    EXPECT_TRUE(fixture.session->isPlaying());
    // The session belongs to the fixture and outlives the visible screen, so hiding has to stop
    // playback explicitly or ticks would go on unseen.
    screen.hide();
    EXPECT_FALSE(fixture.session->isPlaying());
    EXPECT_FALSE(fixture.session->arenaOwnsAudioCues());
}

TEST(DrillPracticeScreen, HandsKeysToTheDrillAndLetsOthersThrough) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // This replaces the default binding, which is 1, so that key must stop working once m is
    // stored.
    fixture.defaults.setValue("orvane.trainer.jad.magicKey", "m");
    auto& screen = fixture.open();
    screen.show();
    EXPECT_FALSE(sendKey(screen, Qt::Key_Z, QStringLiteral("z")));
    EXPECT_FALSE(sendKey(screen, Qt::Key_1, QStringLiteral("1")));  // no longer bound
    // The stored binding is a lower-case m while the event carries an upper-case M, so matching
    // ignores case.
    EXPECT_TRUE(sendKey(screen, Qt::Key_M, QStringLiteral("M")));
    // The key only chooses the prayer. The state shows it after the next tick.
    fixture.session->stepOnce();
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::magic);
    // A held key keeps arriving as repeats, and each is handled.
    EXPECT_TRUE(sendKey(screen, Qt::Key_3, QStringLiteral("3"), true));
    EXPECT_TRUE(sendKey(screen, Qt::Key_3, QStringLiteral("3"), true));
    // Key 3 is the default for switching the overhead off. Two presses before the tick still end
    // in none, so the key sets that state and does not toggle it.
    fixture.session->stepOnce();
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::none);
}

TEST(DrillPracticeScreen, TintsTheVerificationBadge) {
    // The third text contains both "verified" and "pending" and must come out amber, so finding
    // "verified" is not enough for the moss tint.
    const std::pair<const char*, ColorToken> cases[] = {{"Verified in game", ColorToken::accentMoss},
                                                        {"observation-pending", ColorToken::accentAmber},
                                                        {"verified, pending a recheck", ColorToken::accentAmber}};
    for (const auto& [text, tint] : cases) {
        auto scenario = DrillScreenFixture::multiJad();
        scenario.verification = text;
        DrillScreenFixture fixture(scenario);
        auto& screen = fixture.open();
        auto* badge = qobject_cast<OrvaneBadge*>(screen.verificationBadge());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->text(), QString::fromUtf8(text));
        EXPECT_EQ(badge->tint(), tint) << text;
    }
}

TEST(DrillPracticeScreen, QuickPrayerOrbActsOnlyOnceAnOverheadWasUsed) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    screen.show();
    // Before any overhead has been used the orb has no toggle at all, so the accessor returns null
    // instead of a disabled button.
    EXPECT_EQ(screen.orbsPanel()->toggle(OrbsPanel::Orb::prayer), nullptr);
    fixture.session->setOverhead(JadPrayer::ranged);
    fixture.session->stepOnce();
    // Looked up again because the toggle comes into being only after the ranged prayer has taken
    // effect. Clicking it then switches that prayer off on the next tick.
    auto* orb = screen.orbsPanel()->toggle(OrbsPanel::Orb::prayer);
    ASSERT_NE(orb, nullptr);
    orb->click();
    fixture.session->stepOnce();
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::none);
}

TEST(DrillPracticeScreen, NotesLitPrayersTheDrillIgnores) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    screen.show();
    EXPECT_FALSE(screen.drainNoteLabel()->isVisible());
    screen.prayerBookPanel()->cell(PrayerID{"piety"})->click();
    screen.prayerBookPanel()->cell(PrayerID{"protect-item"})->click();
    screen.prayerBookPanel()->cell(PrayerID{"protect-from-magic"})->click();
    // Three prayers are lit, but protect-from-magic is one of the simulated overheads. That leaves
    // piety and protect-item, hence the 2 here and in the note.
    EXPECT_EQ(screen.nonOverheadDrainSet().size(), 2u);
    EXPECT_TRUE(screen.drainNoteLabel()->isVisible());
    EXPECT_EQ(screen.drainNoteLabel()->text(),
              QStringLiteral("2 other prayer(s) lit — they have no effect on this drill and do not drain: only the "
                             "protection overheads are simulated."));
}

TEST(DrillPracticeScreen, ShowsTheDeathReviewOnceTheAttemptEndsAndThePostDrillPanelAfterASave) {
    // Starting with 10 hitpoints instead of the default 99 makes an attempt without prayers end
    // sooner.
    DrillScreenFixture fixture(DrillScreenFixture::multiJad(), 10);
    auto& screen = fixture.open();
    screen.show();
    EXPECT_EQ(screen.deathReviewPanel(), nullptr);
    // The session is driven directly, so the review panel has to appear in response to the session
    // and not to a button on the screen.
    playUntilTheEnd(*fixture.session);
    ASSERT_TRUE(fixture.session->state().review.ended);
    ASSERT_NE(screen.deathReviewPanel(), nullptr);
    EXPECT_TRUE(screen.deathReviewPanel()->isVisible());
    // The subtitle takes its number from deathTick, which is dereferenced here and so must hold a
    // value once the attempt has ended this way.
    EXPECT_EQ(screen.deathReviewPanel()->content().subtitle,
              "Down at tick " + std::to_string(*fixture.session->state().review.deathTick));
    EXPECT_EQ(screen.postDrillPanel(), nullptr);
    // The summary is handed straight to the screen, so this part needs no save and no profile.
    screen.setPostDrillReview(PostDrillReviewSummary{"Jad", {}, "Clean run"});
    ASSERT_NE(screen.postDrillPanel(), nullptr);
    EXPECT_TRUE(screen.postDrillPanel()->isVisible());
    int back = 0;
    QObject::connect(&screen, &DrillPracticeScreen::backRequested, [&back] { ++back; });
    const auto buttons = screen.postDrillPanel()->findChildren<QAbstractButton*>();
    // The panel has exactly one button, so index 0 is certain to be the one that goes back.
    ASSERT_EQ(buttons.size(), 1);
    buttons[0]->click();
    EXPECT_EQ(back, 1);
    screen.restart();
    EXPECT_EQ(screen.deathReviewPanel(), nullptr);
}

TEST(DrillTransport, SpaceTogglesPlayOnlyOnceTheArenaIsReady) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // Makes the prewarm wait on fixture.main, which holds the screen in its not-ready state until
    // runUntilIdle below.
    fixture.deferPrewarm = true;
    auto& screen = fixture.open();
    showActive(screen);
    ASSERT_FALSE(screen.arenaReady());
    EXPECT_FALSE(screen.playButton()->isEnabled());
    QTest::keyClick(&screen, Qt::Key_Space);
    EXPECT_FALSE(fixture.session->isPlaying());
    fixture.main.runUntilIdle();
    ASSERT_TRUE(screen.arenaReady());
    QTest::keyClick(&screen, Qt::Key_Space);
    EXPECT_TRUE(fixture.session->isPlaying());
    // The label names what the next press will do, not the current state, so it reads Pause while
    // playing.
    EXPECT_EQ(screen.playButton()->text(), QStringLiteral("Pause"));
    QTest::keyClick(&screen, Qt::Key_Space);
    EXPECT_FALSE(fixture.session->isPlaying());
    EXPECT_EQ(screen.playButton()->text(), QStringLiteral("Play"));
}

TEST(DrillTransport, RightArrowStepsWhetherPausedOrPlaying) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    showActive(screen);
    QTest::keyClick(&screen, Qt::Key_Right);
    EXPECT_EQ(fixture.session->state().tick, 1);
    screen.playButton()->click();
    QTest::keyClick(&screen, Qt::Key_Right);
    // Starting playback runs no tick by itself and the fake clock has not moved, so the second
    // tick comes from the key alone.
    EXPECT_EQ(fixture.session->state().tick, 2);
    EXPECT_TRUE(fixture.session->isPlaying());
}

TEST(DrillTransport, TheCurrentSpeedRestartsARunningLoopAndNothingElse) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    screen.show();
    auto& timer = fixture.panels.timer;
    auto& clock = fixture.panels.clock;
    // Paused: nothing is armed and nothing changes.
    screen.speedButton(0)->click();
    EXPECT_FALSE(timer.hasPendingWake());
    EXPECT_EQ(fixture.session->practiceSpeed(), DrillPracticeSpeed::normal);
    EXPECT_EQ(screen.speedButton(0)->role(), OrvaneButtonRole::primary);
    screen.playButton()->click();
    // With 400 ms of the 600 ms tick gone, a loop left running would be due in 200 ms. Expecting a
    // full 600 ms below therefore proves the restart.
    clock.advance(400ms);
    screen.speedButton(0)->click();
    // The next tick is one full tick after the click.
    ASSERT_TRUE(timer.pendingDeadline().has_value());
    EXPECT_EQ(*timer.pendingDeadline(), clock.now() + 600ms);
    screen.speedButton(2)->click();
    EXPECT_EQ(fixture.session->practiceSpeed(), DrillPracticeSpeed::half);
    // Half speed doubles the 600 ms tick to 1200 ms, counted from this click and not from the
    // start of the interrupted tick.
    EXPECT_EQ(*timer.pendingDeadline(), clock.now() + 1200ms);
    EXPECT_EQ(screen.speedButton(2)->role(), OrvaneButtonRole::primary);
    EXPECT_EQ(screen.speedButton(0)->role(), OrvaneButtonRole::secondary);
}

TEST(DrillTransport, RestartLeavesTheInitialStatePausedWithNothingInFlight) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // A copy taken before anything runs. The whole state is compared with it after the restart, so
    // a field that was not reset would be caught.
    const DrillState initial = fixture.session->state();
    auto& screen = fixture.open();
    screen.show();
    // Read after show(), since the arena view and its controller do not exist before the screen is
    // shown.
    ArenaSceneController* controller = fixture.views.lastController();
    ASSERT_NE(controller, nullptr);
    // Lights a prayer the drill itself ignores, so the restart also has something to clear on the
    // screen's side.
    screen.prayerBookPanel()->cell(PrayerID{"piety"})->click();
    screen.playButton()->click();
    auto& clock = fixture.panels.clock;
    // Goes on until a projectile is in flight and a hitsplat is showing at the same moment, so the
    // restart has both to remove. It gives up after 40 ticks.
    for (int tick = 0; tick < 40 && (fixture.session->pendingProjectiles().empty() ||
                                     screen.stage().feedback().overlay().hitsplats.empty());
         ++tick) {
        fixture.panels.timer.advanceTo(clock.now() + 600ms);
        // As the viewport does before each frame.
        controller->setRenderFractionalTick(fixture.session->fractionalTick());
        screen.stage().drive(*fixture.session, *controller, clock.now());
        // Runs whatever the first drive left waiting on main. The second drive, at the same clock
        // time, then lets the stage use the results before the loop condition looks at it.
        fixture.main.runUntilIdle();
        screen.stage().drive(*fixture.session, *controller, clock.now());
    }
    // These two checks catch a loop that gave up. Without them the "empty after restart" checks
    // could pass with nothing ever having been shown.
    ASSERT_FALSE(screen.stage().feedback().overlay().hitsplats.empty());
    ASSERT_GT(screen.stage().projectiles().spawnedCount(), 0u);
    screen.restartButton()->click();
    EXPECT_FALSE(fixture.session->isPlaying());
    EXPECT_EQ(fixture.session->state(), initial);
    EXPECT_EQ(screen.stage().projectiles().spawnedCount(), 0u);
    EXPECT_TRUE(screen.stage().feedback().overlay().hitsplats.empty());
    // The lit prayers are held by the screen, so a restored session state does not prove that they
    // were cleared too.
    EXPECT_TRUE(screen.activePrayers().empty());
    EXPECT_FALSE(screen.prayerBookPanel()->cell(PrayerID{"piety"})->isLit());
    EXPECT_FALSE(screen.drainNoteLabel()->isVisible());
}

TEST(DrillTransport, SavesOnceAnImpactCountsAndNotTwiceForTheSameAttempt) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    screen.show();
    EXPECT_FALSE(screen.saveButton()->isEnabled());
    stepUntilAnImpact(*fixture.session);
    ASSERT_GT(fixture.session->state().review.totalImpacts, 0);
    ASSERT_TRUE(screen.saveButton()->isEnabled());
    screen.saveButton()->click();
    // The save is still waiting on fixture.main here. This is the in-flight state, in which a
    // disabled button keeps a second click from starting another save.
    EXPECT_EQ(fixture.session->statusMessage(), "Saving…");
    EXPECT_FALSE(screen.saveButton()->isEnabled());
    fixture.main.runUntilIdle();
    ASSERT_EQ(fixture.model.stored.size(), 1u);
    EXPECT_EQ(fixture.model.stored[0].profileID(), "profile-1");
    EXPECT_EQ(fixture.session->statusMessage(), "Session saved — see what it worked on below.");
    EXPECT_EQ(screen.hud()->content().status, "Session saved — see what it worked on below.");
    // The save has finished, but the attempt has no impact beyond those already saved, so the
    // button stays off.
    EXPECT_FALSE(screen.saveButton()->isEnabled());
    const auto impacts = fixture.session->state().review.totalImpacts;
    // stepUntilAnImpact would return at once here, because totalImpacts is already above zero.
    // This loop waits for the count to change instead, and one more impact makes the attempt worth
    // saving again.
    for (int tick = 0; tick < 200 && fixture.session->state().review.totalImpacts == impacts; ++tick) {
        answerTheCue(*fixture.session);
        fixture.session->stepOnce();
    }
    EXPECT_TRUE(screen.saveButton()->isEnabled());
}

TEST(DrillTransport, SaveNeedsAnActiveProfile) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // Cleared before open(), so the screen never sees an active profile.
    fixture.model.profile.reset();
    auto& screen = fixture.open();
    screen.show();
    stepUntilAnImpact(*fixture.session);
    // Kept so the test can show that a refused save leaves the status line untouched.
    const std::string status = fixture.session->statusMessage();
    EXPECT_FALSE(screen.saveButton()->isEnabled());
    // Called directly because a disabled button would swallow the click. The method itself has to
    // refuse, whatever the button's state.
    screen.saveResult();
    fixture.main.runUntilIdle();
    EXPECT_TRUE(fixture.model.stored.empty());
    EXPECT_EQ(fixture.session->statusMessage(), status);
}

TEST(DrillTransport, AFailedSaveSaysWhyAndCanBeTriedAgain) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // Makes the model answer with this text and store nothing.
    fixture.model.failure = "The player database is read-only.";
    auto& screen = fixture.open();
    screen.show();
    stepUntilAnImpact(*fixture.session);
    screen.saveButton()->click();
    fixture.main.runUntilIdle();
    EXPECT_TRUE(fixture.model.stored.empty());
    EXPECT_EQ(fixture.session->statusMessage(), "Session not saved: The player database is read-only.");
    // A failed save must not count the impacts as saved. If it did, the button would stay off
    // until the next impact and the player could not retry.
    EXPECT_TRUE(screen.saveButton()->isEnabled());
}

TEST(DrillTransport, StepStopsOnceTheAttemptEnded) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad(), 10);
    auto& screen = fixture.open();
    screen.show();
    EXPECT_TRUE(screen.stepButton()->isEnabled());
    playUntilTheEnd(*fixture.session);
    ASSERT_TRUE(fixture.session->state().review.ended);
    EXPECT_FALSE(screen.stepButton()->isEnabled());
    // Restarting clears the ended flag along with the rest of the state, which is what makes
    // stepping possible again.
    screen.restartButton()->click();
    EXPECT_TRUE(screen.stepButton()->isEnabled());
}

// Sets only what the loadout tests look at: the id that presets refer to, the name and the prayer
// bonus. Everything else keeps its default.
GameItemStats drillItem(std::int64_t id, std::string name, std::int64_t prayer) {
    GameItemStats stats;
    stats.itemID = id;
    stats.name = std::move(name);
    stats.bonuses.prayer = prayer;
    return stats;
}

// The loadout pairs equipment slots with item ids, and those ids are matched against the stats a
// test has given the model.
DpsLoadoutPreset drillPreset(std::string id, std::string name, DpsLoadoutPreset::Loadout loadout) {
    DpsLoadoutPreset preset;
    preset.id = std::move(id);
    preset.name = std::move(name);
    preset.loadout = std::move(loadout);
    return preset;
}

TEST(DrillLoadout, WithoutPresetsThereIsNoRowAndTheAvatarWearsTheDefaultKit) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    auto& screen = fixture.open();
    screen.show();
    // An ordinary drill has the row and hides it, unlike a client runtime drill, where the
    // accessor returns null.
    EXPECT_FALSE(screen.loadoutRow()->isVisible());
    ASSERT_NE(screen.stage().actors(), nullptr);
    EXPECT_EQ(screen.stage().actors()->gearModelNames(), ArenaPlayerComposer::defaultKitModelNames());
}

TEST(DrillLoadout, ThePresetSetsThePrayerBonusAndTheAvatarsGear) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    // The unknown preset below uses item 999, which is deliberately missing from these stats.
    fixture.model.stats = {drillItem(1, "Proselyte sallet", 6), drillItem(2, "Proselyte hauberk", 8),
                           drillItem(3, "Twisted bow", 0)};
    fixture.model.presetList = {drillPreset("holy", "Holy", {{DpsEquipmentSlot::head, 1}, {DpsEquipmentSlot::body, 2}}),
                                drillPreset("bow", "Bow", {{DpsEquipmentSlot::weapon, 3}}),
                                drillPreset("unknown", "Unknown", {{DpsEquipmentSlot::weapon, 999}})};
    auto& screen = fixture.open();
    screen.show();
    ASSERT_TRUE(screen.loadoutRow()->isVisible());
    EXPECT_EQ(screen.loadoutDropdown()->options(),
              (QStringList{QStringLiteral("Default kit (0 prayer bonus)"), QStringLiteral("Holy"),
                           QStringLiteral("Bow"), QStringLiteral("Unknown")}));
    ArenaActorLayer* actors = screen.stage().actors();
    ASSERT_NE(actors, nullptr);
    // Remembered so the end of the test can show that changing gear updates the existing scene and
    // builds no new view.
    const int views = fixture.views.viewsMade();

    fixture.session->selectLoadoutPreset("holy");
    // The bonus is the sum over the worn items: 6 for the sallet and 8 for the hauberk give 14.
    EXPECT_EQ(fixture.session->rules().prayerBonus, 14);
    EXPECT_EQ(screen.loadoutBonusLabel()->text(), QStringLiteral("Prayer bonus 14 · gear on the avatar"));
    EXPECT_EQ(actors->gearModelNames(), (std::vector<std::string>{"gear-helm-plain", "gear-body-plain"}));
    fixture.session->selectLoadoutPreset("unknown");
    // Item 999 has no stats and adds nothing, so the bonus falls from 14 to 0 and does not keep
    // the previous preset's value.
    EXPECT_EQ(fixture.session->rules().prayerBonus, 0);
    // An item the pack does not name is not drawn, and the row says so.
    EXPECT_EQ(screen.loadoutBonusLabel()->text(),
              QStringLiteral("Prayer bonus 0 · gear on the avatar (not drawn: Weapon)"));
    fixture.session->selectLoadoutPreset("");
    EXPECT_EQ(screen.loadoutBonusLabel()->text(), QStringLiteral("Prayer bonus 0 · gear on the avatar"));
    EXPECT_EQ(actors->gearModelNames(), ArenaPlayerComposer::defaultKitModelNames());
    // The same scene throughout.
    EXPECT_EQ(fixture.views.viewsMade(), views);
    EXPECT_EQ(screen.stage().actors(), actors);

    // A preset deleted meanwhile is shown by its id.
    fixture.session->selectLoadoutPreset("deleted-id");
    EXPECT_EQ(screen.loadoutDropdown()->selection(), QStringLiteral("deleted-id"));
}

TEST(DrillLoadout, APresetChosenBeforeTheViewExistsIsWornWhenItAppears) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    fixture.model.stats = {drillItem(3, "Twisted bow", 0)};
    fixture.model.presetList = {drillPreset("bow", "Bow", {{DpsEquipmentSlot::weapon, 3}})};
    auto& screen = fixture.open();
    // Chosen after open() but before show(), when there is no actor layer to dress. The screen has
    // to apply the choice when it creates the layer.
    fixture.session->selectLoadoutPreset("bow");
    EXPECT_EQ(screen.stage().actors(), nullptr);
    screen.show();
    ASSERT_NE(screen.stage().actors(), nullptr);
    EXPECT_EQ(screen.stage().actors()->gearModelNames(), (std::vector<std::string>{"gear-bow-plain"}));
    // The bow's model must be among those prewarmed, so the request has to reflect the preset
    // chosen after open().
    EXPECT_NE(std::find(fixture.prewarmed.begin(), fixture.prewarmed.end(), "gear-bow-plain"), fixture.prewarmed.end());
}

TEST(DrillHUDView, FollowsTheSession) {
    auto scenario = DrillScreenFixture::multiJad();
    // Without warm-up cycles the phase reads "Graded" before the first tick.
    scenario.warmupCycles = 0;
    DrillScreenFixture fixture(scenario);
    DrillHUDView hud(*fixture.session);
    EXPECT_EQ(hud.content().phase, "Graded");
    EXPECT_EQ(hud.content().accuracy, "0%");
    // With nothing answered yet there is no latency to show, so a dash stands in for the number,
    // while accuracy starts at 0%.
    EXPECT_EQ(hud.content().latency, "— ms");
    fixture.session->stepOnce();
    EXPECT_EQ(hud.content().tick, "1");
    fixture.session->setStatusMessage("Hold on.");
    auto* status = hud.findChild<LineLimitedLabel*>(QStringLiteral("tools.practice.status"));
    EXPECT_EQ(status->text(), QStringLiteral("Hold on."));

    // In the band beside the side panels a long status keeps two whole lines.
    fixture.session->setStatusMessage(
        "A practice pattern built from the fight's public mechanics, not a recording of the game.");
    // The height comes from the HUD's own heightForWidth, so the checks below test whether that
    // answer leaves room for two status lines.
    hud.resize(462, hud.heightForWidth(462));
    // Layout changes arrive as posted events. Until they are processed, the label's lines and
    // geometry may still be the old ones.
    QApplication::processEvents();
    const QStringList lines = status->visibleLines();
    ASSERT_EQ(lines.size(), 2);
    // The text needs more than two lines at this width, so the second one must end in an ellipsis.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\u2026")));
    EXPECT_GE(status->height(), static_cast<int>(2 * status->fontMetrics().lineSpacing()));
    EXPECT_LE(status->geometry().bottom(), hud.height());
}

TEST(DrillDeathReview, ShowsTheLastHitsWithWrongPrayersInAmber) {
    DrillReview review;
    review.ended = true;
    // The last value says whether the prayer was right: false gives "incorrect" and the amber
    // line, true gives the secondary text colour.
    review.hits = {DrillReviewHit{4, "jad-1", JadAttackStyle::ranged, JadPrayer::none, 50, false},
                   DrillReviewHit{8, "jad-1", JadAttackStyle::magic, JadPrayer::magic, 0, true}};
    DrillDeathReviewPanel panel(review);
    const auto lines = panel.findChildren<PlainLabel*>(QStringLiteral("tools.practice.deathReview.prayerLine"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), QStringLiteral("ranged · none · incorrect"));
    const bool dark = false;
    EXPECT_EQ(lines[0]->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::accentAmber, dark));
    EXPECT_EQ(lines[1]->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::textSecondary, dark));
    // The review carries hits but no latencies, so the line is left out altogether instead of
    // being shown empty.
    EXPECT_EQ(panel.findChild<PlainLabel*>(QStringLiteral("tools.practice.deathReview.latencies")), nullptr);
}

// Googletest builds a new fixture object for each test, so bindings written by one test do not
// reach the next.
class DrillKeyBindingsTest : public ::testing::Test {
protected:
    // Declared before the editor, which is built on it, so the store is created first and
    // destroyed last.
    UserDefaults defaults;
    DrillKeyBindingsEditor editor{defaults};
};

TEST_F(DrillKeyBindingsTest, StartsFromTheDefaults) {
    EXPECT_EQ(editor.magicField()->text(), QStringLiteral("1"));
    EXPECT_EQ(editor.rangedField()->text(), QStringLiteral("2"));
    EXPECT_EQ(editor.offField()->text(), QStringLiteral("3"));
    EXPECT_TRUE(editor.audioCuesToggle()->isChecked());
    EXPECT_EQ(defaults.value("orvane.trainer.jad.magicKey"), std::nullopt);  // shown, not written
}

TEST_F(DrillKeyBindingsTest, StoresOneCharacterPerEdit) {
    // The cases share one editor and run in order, so each starts from the text the previous one
    // left. The off field, for instance, goes from 3 to q and then to Q, which shows that case is
    // kept.
    const struct {
        QLineEdit* (DrillKeyBindingsEditor::*field)() const;
        const char* key;
        QString typed;
        std::string stored;
    } cases[] = {
        {&DrillKeyBindingsEditor::magicField, "orvane.trainer.jad.magicKey", QStringLiteral("7"), "7"},
        {&DrillKeyBindingsEditor::rangedField, "orvane.trainer.jad.rangedKey", QStringLiteral("abc"), "c"},
        {&DrillKeyBindingsEditor::offField, "orvane.trainer.jad.offKey", QStringLiteral("q"), "q"},
        {&DrillKeyBindingsEditor::offField, "orvane.trainer.jad.offKey", QStringLiteral("Q"), "Q"},
        {&DrillKeyBindingsEditor::magicField, "orvane.trainer.jad.magicKey", QString::fromUtf8("\U0001F44D\U0001F3FD"),
         "\U0001F44D\U0001F3FD"},
    };
    // The ranged field holds 2, so typing abc gives 2abc and only the last character, c, remains.
    // The emoji row is two code points but one visible character, so cutting by code unit or code
    // point would break it.
    for (const auto& c : cases) {
        QLineEdit* field = (editor.*c.field)();
        // Puts the cursor at the end so the insert appends, as typing would. QLineEdit positions
        // count UTF-16 units, and so does size().
        field->setCursorPosition(static_cast<int>(field->text().size()));
        field->insert(c.typed);
        EXPECT_EQ(defaults.stringValue(c.key), c.stored) << c.typed.toStdString();
        EXPECT_EQ(field->text().toStdString(), c.stored);
    }
    QLineEdit* magic = editor.magicField();
    // Empties the field in a single edit. The one-character rule must not bring the old character
    // back.
    magic->selectAll();
    QTest::keyClick(magic, Qt::Key_Backspace);
    EXPECT_EQ(defaults.stringValue("orvane.trainer.jad.magicKey"), "");
    EXPECT_EQ(magic->text(), QString());
}

TEST_F(DrillKeyBindingsTest, TheToggleWritesAtOnceAndWritesElsewhereShow) {
    editor.audioCuesToggle()->click();
    EXPECT_EQ(defaults.value("orvane.trainer.audioCues"), Json(false));
    // Written to the store behind the editor's back, so the checkbox can only change if the editor
    // follows the store.
    defaults.setValue("orvane.trainer.audioCues", true);
    EXPECT_TRUE(editor.audioCuesToggle()->isChecked());
    defaults.setValue("orvane.trainer.jad.rangedKey", "w");
    EXPECT_EQ(editor.rangedField()->text(), QStringLiteral("w"));
}

// A drill opened while the pack is still loading (the test hook opens one at
// launch) gets its supply names and icons on the first tick after the items arrive.
TEST(DrillPracticeScreen, TheInventoryTakesThePacksItemsOnceTheyArrive) {
    DrillScreenFixture fixture(DrillScreenFixture::multiJad());
    fixture.model.itemList.clear();
    auto& screen = fixture.open();
    screen.show();
    // The panel has no meta-object of its own: found by its name.
    auto* inventory =
        static_cast<InventoryPanel*>(screen.findChild<QWidget*>(QStringLiteral("tools.practice.inventory")));
    ASSERT_NE(inventory, nullptr);
    EXPECT_FALSE(inventory->hasItems());

    GameItem shark;
    shark.id = 385;
    shark.name = "Shark";
    // Assigning the list does not emit the model's changed signal, so the tick below is what makes
    // the panel receive the items.
    fixture.model.itemList = {shark};
    fixture.session->stepOnce();
    EXPECT_TRUE(inventory->hasItems());
}

}  // namespace
}  // namespace orvane::testing
