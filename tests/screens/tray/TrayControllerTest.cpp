/*
 * Tests the tray controller by editing a fake model, letting attach() or tick() carry the change
 * into the menu, and reading the lines back. Commands travel the other way: a triggered line emits
 * a signal, and the fixtures count it. Time comes from an injected clock, so countdown texts are
 * exact and no test sleeps. The first group reads the controller's QMenu, the second reads what a
 * fake desktop tray was handed.
 */
#include "screens/tray/TrayController.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "features/tray/TrayModel.h"
#include "support/FakeSystemTray.h"

namespace orvane {
namespace {

// A fixed start, 24 * 20000 = 480000 hours after the default Instant, so countdowns never depend
// on when the tests run.
const Instant now = Instant{} + std::chrono::hours(24 * 20000);

// Answers from plain public fields and sends no notice of a change, so an edited field reaches the
// menu only when the controller next asks.
class FakeTrayModel : public TrayModel {
public:
    bool enabled = true;
    std::vector<GrowTimer> timers;
    std::vector<PlayerRoutine> routines;

    bool isMenuBarExtraEnabled() const override { return enabled; }
    std::vector<GrowTimer> activeGrowTimers() const override { return timers; }
    std::vector<PlayerRoutine> dueRoutines() const override { return routines; }
};

// Flattens a menu for one comparison. Separators become a dash, so their places are checked too,
// and text() is taken raw, so a doubled ampersand stays visible.
QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const auto* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    }
    return texts;
}

// Must stay where it was constructed, because the clock and the signal handlers capture its
// address. The model and the clock value are declared before the tray, so they outlive it.
struct TrayFixture {
    FakeTrayModel model;
    bool miniVisible = false;
    int toggles = 0;
    int opens = 0;
    int quits = 0;
    Instant clock = now;
    TrayController tray;

    TrayFixture() {
        tray.setClock([this] { return clock; });
        // As the window wires it: the panel toggles and reports its visibility back.
        QObject::connect(&tray, &TrayController::miniPanelToggleRequested, [this] {
            ++toggles;
            miniVisible = !miniVisible;
            // The flag is flipped first, so the controller hears the new state. The new menu title
            // is then expected without a tick.
            tray.setMiniPanelVisible(miniVisible);
        });
        QObject::connect(&tray, &TrayController::mainWindowRequested, [this] { ++opens; });
        QObject::connect(&tray, &TrayController::quitRequested, [this] { ++quits; });
    }
};

TEST(TrayController, WithoutTimersTheMenuHoldsTheCommandsAndQuit) {
    TrayFixture f;
    f.tray.attach(f.model);
    EXPECT_EQ(menuTexts(*f.tray.menu()), (QStringList{"Show Mini Panel", "Open Orvane RS", "—", "Quit Orvane RS"}));
    EXPECT_EQ(f.tray.current().title, "Orvane RS");
    f.tray.menu()->actions().at(0)->trigger();
    EXPECT_EQ(f.toggles, 1);
    // The switch's title follows at once.
    EXPECT_EQ(menuTexts(*f.tray.menu()).front(), QStringLiteral("Hide Mini Panel"));
    f.tray.menu()->actions().at(1)->trigger();
    EXPECT_EQ(f.opens, 1);
    EXPECT_EQ(f.quits, 0);
    // Separators count as actions: Show is 0, Open is 1, the separator is 2 and Quit is 3.
    f.tray.menu()->actions().at(3)->trigger();
    EXPECT_EQ(f.quits, 1);
}

TEST(TrayController, OneMenuIsUpdatedEachTick) {
    TrayFixture f;
    GrowTimer herbs;
    herbs.label = "Herbs & more";
    // 245 seconds is 4 * 60 + 5, hence "04:05" below. The label's "&" has to appear doubled in the
    // menu, since Qt reads a single one as a shortcut mark.
    herbs.readyAt = now + std::chrono::seconds(245);
    f.model.timers = {herbs};
    f.tray.attach(f.model);
    const QMenu* menu = f.tray.menu();
    EXPECT_EQ(menuTexts(*menu), (QStringList{"04:05", "—", "Active Timers", "Herbs && more \u00B7 04:05", "—",
                                             "Show Mini Panel", "Open Orvane RS", "—", "Quit Orvane RS"}));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    // Kept to prove that a tick rewrites the text of the same action. Replacing the actions would
    // pull lines out from under a menu the player has open.
    const QAction* first = menu->actions().at(0);
    f.clock += std::chrono::seconds(5);
    f.tray.tick();
    EXPECT_EQ(f.tray.menu(), menu);
    EXPECT_EQ(menu->actions().at(0), first);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("04:00"));
    // The timer is now 245 - 5 - 600 = -360 seconds away, and the line must say "Ready" rather
    // than count below zero.
    f.clock += std::chrono::seconds(600);
    f.tray.tick();
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Ready"));
}

TEST(TrayController, FollowsTheSettingOnTheNextTick) {
    TrayFixture f;
    f.tray.attach(f.model);
    EXPECT_TRUE(f.tray.isEnabled());
    f.model.enabled = false;
    f.tray.tick();
    EXPECT_FALSE(f.tray.isEnabled());
    EXPECT_FALSE(f.tray.isIconShown());
    f.model.enabled = true;
    f.tray.tick();
    EXPECT_TRUE(f.tray.isEnabled());
    // Offscreen there is no tray: nothing is shown and nothing fails.
    EXPECT_EQ(f.tray.isIconShown(), f.tray.isTrayAvailable());
}

// Passes a fake desktop to the controller, which keeps using it: tests change its fields later and
// see the effect. It is therefore declared before the tray and destroyed after it.
struct FakeTrayFixture {
    FakeTrayModel model;
    testing::FakeSystemTray desktop;
    bool miniVisible = false;
    int toggles = 0;
    int opens = 0;
    TrayController tray{desktop};

    FakeTrayFixture() {
        tray.setClock([] { return now; });
        QObject::connect(&tray, &TrayController::miniPanelToggleRequested, [this] {
            ++toggles;
            miniVisible = !miniVisible;
            tray.setMiniPanelVisible(miniVisible);
        });
        QObject::connect(&tray, &TrayController::mainWindowRequested, [this] { ++opens; });
    }
};

TEST(TrayControllerOverATray, ChosenLinesRunTheirCommandsByMeaning) {
    FakeTrayFixture f;
    GrowTimer herbs;
    herbs.label = "Herbs & more";
    herbs.readyAt = now + std::chrono::seconds(245);
    f.model.timers = {herbs};
    f.tray.attach(f.model);
    EXPECT_TRUE(f.desktop.shown);
    EXPECT_EQ(f.desktop.toolTip, "04:05");
    EXPECT_EQ(f.desktop.symbol, f.tray.current().systemImage);
    // Titles go to the tray as written; escaping is the menu's business.
    EXPECT_EQ(f.desktop.titles(),
              (std::vector<std::string>{"04:05", "—", "Active Timers", "Herbs & more \u00B7 04:05", "—",
                                        "Show Mini Panel", "Open Orvane RS", "—", "Quit Orvane RS"}));
    EXPECT_FALSE(f.desktop.lines[0].isEnabled);
    EXPECT_TRUE(f.desktop.lines[1].isSeparator);

    // Information lines, separators and positions past the menu do nothing.
    for (const std::size_t position : {0u, 1u, 3u, 7u, 9u, 100u}) {
        f.desktop.choose(position);
    }
    EXPECT_EQ(f.toggles, 0);
    EXPECT_EQ(f.opens, 0);

    f.desktop.choose(5);
    EXPECT_EQ(f.toggles, 1);
    // The fake desktop already holds the new title, with no tick after the choice.
    EXPECT_EQ(f.desktop.lines[5].title, "Hide Mini Panel");
    f.desktop.choose(6);
    EXPECT_EQ(f.opens, 1);
}

TEST(TrayControllerOverATray, TheSettingShowsAndHidesTheItem) {
    FakeTrayFixture f;
    // Switched off before attach(), so attaching alone must not put the item up.
    f.model.enabled = false;
    f.tray.attach(f.model);
    EXPECT_FALSE(f.desktop.shown);
    f.model.enabled = true;
    f.tray.tick();
    EXPECT_TRUE(f.desktop.shown);
    EXPECT_TRUE(f.tray.isIconShown());
    f.model.enabled = false;
    f.tray.tick();
    EXPECT_FALSE(f.desktop.shown);
    // Without a tray the menu is still kept for when one appears.
    f.desktop.available = false;
    f.model.enabled = true;
    f.tray.tick();
    // The setting is on here, yet the icon also needs an available tray. The desktop still
    // receives the four lines.
    EXPECT_FALSE(f.tray.isIconShown());
    EXPECT_EQ(f.desktop.titles(),
              (std::vector<std::string>{"Show Mini Panel", "Open Orvane RS", "—", "Quit Orvane RS"}));
}

}  // namespace
}  // namespace orvane
