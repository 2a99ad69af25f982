/*
 * Drives three trainer screens, Jad, Sol and flick, through their real buttons and keys, with
 * fakes for time, storage and sound. Each test places a screen in a host widget that shows it off
 * screen and records key presses the screen leaves unhandled. Time moves when a test advances the
 * fake clock or timer or clicks Step, so drills run without waiting. Results are read both from
 * the screen's model and from its labels and buttons, which shows that the two stay in step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/UserDefaults.h"
#include "screens/practice/FlickTrainerView.h"
#include "screens/practice/JadCueTileView.h"
#include "screens/practice/JadTrainerView.h"
#include "screens/practice/SolTrainerView.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeTrainerResultStore.h"
#include "support/RecordingCueAudioSink.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace trainer_screens_test {

using namespace std::chrono_literals;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::FakeTrainerResultStore;
using testing::RecordingCueAudioSink;

// Hosts a screen and notes the key presses it passes on.
class KeyHost : public QWidget {
public:
    // Adding the screen to the layout makes the host its parent, so the host deletes it and the
    // tests create screens with a bare `new`. Being the parent also brings the host the key
    // presses that the screen ignores.
    explicit KeyHost(QWidget* content) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(content);
        OrvaneTheme::applyScheme(this, true);
        resize(760, 720);
        // Must be set before `show()`. The widgets then count as visible and get their layout, but
        // no window appears on the desktop.
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
        QApplication::processEvents();
    }
    std::vector<int> passedOn;

protected:
    // The modifier presses QTest sends before a shifted key are left out.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta) {
            passedOn.push_back(key);
        }
    }
};

// Matches the text a button shows at the moment of the call. A button whose text changes, such as
// Play turning into Pause, has to be looked up once and its pointer kept. A miss is recorded as a
// test failure before null is returned.
OrvaneButton* button(const QWidget& screen, const QString& text) {
    for (auto* candidate : screen.findChildren<OrvaneButton*>()) {
        if (candidate->text() == text) {
            return candidate;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QLabel* label(const QWidget& screen, const char* name) { return screen.findChild<QLabel*>(QString::fromLatin1(name)); }

// The fakes belong to the fixture while the hosts are locals of the test bodies, so a screen is
// destroyed before the fakes it was built with.
class TrainerScreenFixture : public ::testing::Test {
protected:
    FakeTrainerResultStore store;
    UserDefaults defaults;
    FakeMonotonicClock clock;
    // Built from `clock`, so it must stay declared after it: members are initialised in order of
    // declaration.
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink audio;
};

class JadTrainerViewTest : public TrainerScreenFixture {};
class SolTrainerViewTest : public TrainerScreenFixture {};
class FlickTrainerViewTest : public TrainerScreenFixture {};

TEST_F(JadTrainerViewTest, PlaysStepsAndTakesTheBoundKeys) {
    // Set before the screen is built, so that the binding is already there when the buttons get
    // their labels.
    defaults.setValue("orvane.trainer.jad.magicKey", "q");
    auto* view = new JadTrainerView(store, defaults, clock, timer, audio);
    KeyHost host(view);
    EXPECT_NE(button(*view, "q · Protect Magic"), nullptr);
    EXPECT_FALSE(button(*view, "Save result")->isEnabled());

    auto* play = button(*view, "Play");
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(play->text(), "Pause");
    // 600 ms is one tick of the drill, so the engine goes from tick 0 to 1.
    timer.advanceTo(clock.now() + 600ms);
    EXPECT_EQ(view->model().session().engine().currentTick(), 1);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(play->text(), "Play");
    // Stepping works while paused: the fake timer does not move here, yet the tick goes from 1 to
    // 2.
    QTest::mouseClick(button(*view, "Step"), Qt::LeftButton);
    EXPECT_EQ(view->model().session().engine().currentTick(), 2);

    // Shift does not stop the bound key from working, although the binding is a lower-case "q".
    QTest::keyClick(view, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(view->model().session().prayer(), JadPrayer::magic);
    EXPECT_EQ(button(*view, "q · Protect Magic")->role(), OrvaneButtonRole::primary);
    QTest::keyClick(view, Qt::Key_3);
    EXPECT_EQ(view->model().session().prayer(), JadPrayer::none);
    // Brings Protect Magic back, so that the unbound key pressed next has a choice it could
    // wrongly change. The host's list must still be empty here, which shows that handled presses
    // are not passed on.
    QTest::keyClick(view, Qt::Key_Q);
    ASSERT_TRUE(host.passedOn.empty());
    // With magic moved to Q, the 1 key no longer does anything on this screen: it reaches the host
    // and the prayer stays as it was.
    QTest::keyClick(view, Qt::Key_1);
    EXPECT_EQ(host.passedOn, std::vector<int>{Qt::Key_1});
    EXPECT_EQ(view->model().session().prayer(), JadPrayer::magic);
    // An auto-repeat is a press like any other.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), true);
    QApplication::sendEvent(view, &repeat);
    EXPECT_EQ(view->model().session().prayer(), JadPrayer::none);

    // There is nothing to save before an impact has been counted. The number of steps is not
    // fixed, so the loop asks the session, and it ends only once stepping has produced an impact.
    while (view->model().session().totalImpacts() == 0) {
        QTest::mouseClick(button(*view, "Step"), Qt::LeftButton);
    }
    EXPECT_TRUE(button(*view, "Save result")->isEnabled());
}

// In a narrow window six tiles share about 300 px: each label breaks between
// its parts instead of being cut, and the tiles keep room for their longest
// cue from the start, so the prayer buttons stay put while cues come and go.
TEST_F(JadTrainerViewTest, SixNarrowTilesBreakTheirLabelsAndKeepTheButtonsStillAsCuesCome) {
    auto* view = new JadTrainerView(store, defaults, clock, timer, audio);
    KeyHost host(view);
    host.resize(330, 1000);
    auto* mode = view->findChild<OrvaneDropdown*>(QStringLiteral("jad-trainer-mode"));
    ASSERT_NE(mode, nullptr);
    QMenu menu;
    mode->populateMenu(menu);
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("6 Jads")) {
            action->trigger();
        }
    }
    // Each layout passes a new height on to its parent a turn of the loop later.
    const auto settle = [] {
        for (int turn = 0; turn < 20; ++turn) {
            QApplication::processEvents();
        }
    };
    settle();
    // These pointers are used through all 40 steps below, so stepping has to update the tiles in
    // place and not replace them.
    auto tiles = view->findChildren<JadCueTileView*>();
    ASSERT_EQ(tiles.size(), 6);
    // Makes sure that the window really is narrow enough for the test to mean something; in wide
    // tiles the labels need not break.
    ASSERT_LT(tiles[0]->width(), 110);

    auto* magic = button(*view, "1 · Protect Magic");
    ASSERT_NE(magic, nullptr);
    // Taken before the first step and relative to the screen, so any tile that grows later shows
    // up as a shift of this button.
    const int buttonTop = magic->mapTo(view, QPoint()).y();
    bool sawACue = false;
    for (int step = 0; step < 40; ++step) {
        QTest::mouseClick(button(*view, "Step"), Qt::LeftButton);
        settle();
        for (const auto* tile : tiles) {
            const QStringList lines = tile->labelLines(tile->width());
            // U+2026 is the ellipsis that marks cut text. Joining the lines first finds it in
            // whichever line it stands.
            EXPECT_FALSE(lines.join(QString()).contains(QChar(0x2026))) << lines.join('/').toStdString();
            EXPECT_GT(lines.size(), 1) << tile->tile().label;
            EXPECT_GE(tile->height(), tile->neededHeight(tile->width())) << tile->tile().label;
            // A label without "Waiting" is taken as a cue. If none turned up in the 40 steps, the
            // check on the button's position would prove nothing, so the test demands at least
            // one.
            sawACue = sawACue || tile->tile().label.find("Waiting") == std::string::npos;
        }
        EXPECT_EQ(magic->mapTo(view, QPoint()).y(), buttonTop) << "at step " << step ;
    }
    EXPECT_TRUE(sawACue);
}

TEST_F(JadTrainerViewTest, LaysSixJadsInThreeColumnsAndShowsHealersOnlyInTheirMode) {
    auto* view = new JadTrainerView(store, defaults, clock, timer, audio);
    KeyHost host(view);
    auto* mode = view->findChild<OrvaneDropdown*>(QStringLiteral("jad-trainer-mode"));
    ASSERT_NE(mode, nullptr);
    // Opens the menu afresh for each pick and chooses by text, so the order of the modes does not
    // matter.
    const auto pick = [&](const QString& option) {
        QMenu menu;
        mode->populateMenu(menu);
        for (QAction* action : menu.actions()) {
            if (action->text() == option) {
                action->trigger();
            }
        }
        QApplication::processEvents();
    };
    pick(QStringLiteral("6 Jads"));
    auto tiles = view->findChildren<JadCueTileView*>();
    ASSERT_EQ(tiles.size(), 6);
    EXPECT_EQ(tiles[0]->tile().label, "Jad 1 · Waiting");
    // Tiles 3 and 4 share a row that lies below tile 2, so the first row ends after three tiles
    // and the second starts with the fourth.
    EXPECT_EQ(tiles[3]->y(), tiles[4]->y());
    EXPECT_GT(tiles[3]->y(), tiles[2]->y());
    EXPECT_LT(tiles[3]->x(), tiles[4]->x());
    EXPECT_EQ(label(*view, "jad-trainer-status")->text(), "Watch for the first cue.");
    EXPECT_FALSE(button(*view, "Tag one healer")->isVisible());

    pick(QStringLiteral("Jad + healers"));
    // The six earlier tiles must be gone by now, not merely hidden, as `findChildren` returns
    // hidden children too. The old `tiles` list is not used after this point.
    EXPECT_EQ(view->findChildren<JadCueTileView*>().size(), 1);
    EXPECT_TRUE(button(*view, "Tag one healer")->isVisible());
    QTest::mouseClick(button(*view, "Tag one healer"), Qt::LeftButton);
    EXPECT_EQ(label(*view, "jad-trainer-status")->text(), "One action taken. Return your eyes to Jad.");

    auto* cues = view->findChild<QCheckBox*>();
    ASSERT_NE(cues, nullptr);
    EXPECT_TRUE(cues->isChecked());
    // The click has to write the setting through to the defaults. The change made below goes the
    // other way, from the defaults to the checkbox.
    cues->click();
    EXPECT_EQ(defaults.boolValue("orvane.trainer.audioCues"), false);
    // A change made elsewhere shows at once.
    defaults.setValue("orvane.trainer.audioCues", true);
    EXPECT_TRUE(cues->isChecked());
}

TEST_F(SolTrainerViewTest, AnswersTellsWithItsButtons) {
    auto* view = new SolTrainerView(store, clock, timer);
    KeyHost host(view);
    EXPECT_EQ(label(*view, "sol-trainer-tell")->text(), "Waiting");
    EXPECT_FALSE(button(*view, "Save result")->isEnabled());
    auto* play = button(*view, "Play");
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(play->text(), "Pause");
    // Pauses again, so that from here on the drill moves by the Step clicks alone.
    QTest::mouseClick(play, Qt::LeftButton);

    while (!view->model().cue()) {
        QTest::mouseClick(button(*view, "Step"), Qt::LeftButton);
    }
    // The test does not know which tell comes first, so it asks the session for the answer and
    // then finds the button by that answer's name.
    const SolResponse expected = SolTrainerSession::expectedResponse(*view->model().cue());
    const QString answer =
        QString::fromUtf8(toString(expected).data(), static_cast<qsizetype>(toString(expected).size()));
    EXPECT_EQ(label(*view, "sol-trainer-message")->text(), QStringLiteral("Choose: ") + answer + ".");
    QTest::mouseClick(button(*view, answer), Qt::LeftButton);
    EXPECT_EQ(button(*view, answer)->role(), OrvaneButtonRole::primary);
    // Steps on until the session has counted a response. After that the message gives the verdict
    // and the tell is back to "Waiting".
    while (view->model().session().totalResponses() == 0) {
        QTest::mouseClick(button(*view, "Step"), Qt::LeftButton);
    }
    EXPECT_EQ(label(*view, "sol-trainer-message")->text(), "Correct response inside the drill window.");
    EXPECT_EQ(label(*view, "sol-trainer-tell")->text(), "Waiting");
    EXPECT_TRUE(button(*view, "Save result")->isEnabled());
    // No keys: a press passes on.
    QTest::keyClick(view, Qt::Key_1);
    EXPECT_EQ(host.passedOn, std::vector<int>{Qt::Key_1});
}

TEST_F(FlickTrainerViewTest, TapsOnSpaceOnlyWhileRunning) {
    auto* view = new FlickTrainerView(store, clock, timer, audio);
    KeyHost host(view);
    auto* tap = button(*view, "Tap");
    EXPECT_FALSE(tap->isEnabled());
    EXPECT_FALSE(button(*view, "Save result")->isEnabled());
    EXPECT_FALSE(view->chart().isVisible());
    EXPECT_EQ(label(*view, "flick-trainer-latest")->text(), "No sample");

    // The drill has not started, so Space must leave no sample behind.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(view->model().session().samples().empty());

    QTest::mouseClick(button(*view, "Start"), Qt::LeftButton);
    EXPECT_TRUE(tap->isEnabled());
    // Only the clock moves, so the tap comes 42 ms after the start and the label shows just that.
    clock.advance(42ms);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(label(*view, "flick-trainer-latest")->text(), "42 ms");
    EXPECT_TRUE(view->chart().isVisible());
    ASSERT_EQ(view->chart().bars().size(), 1u);
    EXPECT_EQ(view->chart().bars()[0].color, ColorToken::accentMoss);
    EXPECT_TRUE(button(*view, "Save result")->isEnabled());

    // Space with a modifier is no tap; the Tap button is.
    QTest::keyClick(view, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(view->model().session().samples().size(), 1u);
    clock.advance(400ms);
    // This tap comes 442 ms after the start. It adds a second bar, coloured clay where the 42 ms
    // tap was moss.
    QTest::mouseClick(tap, Qt::LeftButton);
    ASSERT_EQ(view->chart().bars().size(), 2u);
    EXPECT_EQ(view->chart().bars()[1].color, ColorToken::accentClay);
    // The lookup is the real check: `button` records a failure if no button reads "Pause", the
    // text expected while the drill is running.
    EXPECT_EQ(button(*view, "Pause")->text(), "Pause");
}

}  // namespace trainer_screens_test
}  // namespace orvane
