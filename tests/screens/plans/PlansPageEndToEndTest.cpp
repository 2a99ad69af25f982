/*
 * Follows one timer through the real model and store, from the sheet that starts it to its notice
 * and its dismissal. The model, the notifier and the wake timer share a single settable clock, so
 * 80 minutes pass at once when the wake timer is run forward. Starting and dismissing finish
 * asynchronously, so the test drains the harness after each before it looks at the panel.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "model/DevAppModel.h"
#include "model/shell/DevAppPlansPageModel.h"
#include "platform/TimerNotificationController.h"
#include "screens/plans/NewTimerSheet.h"
#include "screens/plans/PlansTimersPanel.h"
#include "screens/plans/PlansView.h"
#include "support/DevAppModelHarness.h"
#include "support/FakeDesktopNotifications.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// The page needs dialogs to be built; these act as if every save were cancelled.
class PlansEndToEndDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// The page over the real model and store, with the desktop's notification
// service and the clock faked.
TEST(PlansPageEndToEnd, ATimerStartedFromTheSheetCountsDownNotifiesAndIsDismissed) {
    testing::DevAppModelHarness harness;
    auto clock = std::make_shared<testing::SettableClock>(testing::DevAppModelHarness::startTime());
    auto notifier = std::make_shared<testing::FakeDesktopNotifier>(clock);
    auto wake = std::make_shared<testing::FakeWakeTimer>(clock);
    auto collaborators = harness.collaborators();
    collaborators.clock = clock;
    // The real controller sits on the fake notifier and timer, so its own scheduling is under
    // test. It must be set before the collaborators are moved into the model.
    collaborators.notificationScheduler = std::make_shared<TimerNotificationController>(
        TimerNotificationController::Dependencies{.notifier = notifier,
                                                  .wakeTimer = wake,
                                                  .clock = clock,
                                                  .calendar = [] { return LocalCalendar("Etc/UTC"); },
                                                  .applicationID = "io.orvane.OrvaneRS",
                                                  .newNoticeID = nullptr});
    DevAppModel model(DevAppModelMode::normal, std::move(collaborators));
    // The page's start button needs an active profile.
    harness.run(model.createProfile("Main", std::string("Zezima"), AccountType::main));
    ASSERT_TRUE(model.activeProfileID());

    DevAppPlansPageModel plans(model);
    PlansEndToEndDialogs dialogs;
    PlansView view(plans, dialogs);
    view.resize(1280, 900);
    ASSERT_TRUE(view.startTimerButton()->isEnabled());
    view.startTimerButton()->click();
    auto* sheet = qobject_cast<NewTimerSheet*>(view.presentedSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->startButton()->click();
    ASSERT_TRUE(harness.drainUntil([&] { return !model.growTimers().empty(); }));

    const auto countdowns = view.timersPanel()->countdownLabels();
    ASSERT_EQ(countdowns.size(), 1);
    // The sheet's default of 80 minutes, left unchanged.
    EXPECT_EQ(countdowns[0]->text(), QStringLiteral("1h 20m"));
    EXPECT_EQ(model.growTimers()[0].kind, "custom");
    EXPECT_TRUE(view.timersPanel()->isTicking());

    // The target is worked out before the run moves the clock, so it is the start time plus 80
    // minutes, just when the timer is due.
    wake->runUntil(clock->now() + std::chrono::minutes(80));
    ASSERT_EQ(notifier->delivered.size(), 1u);
    EXPECT_EQ(notifier->delivered[0].notification.title, "Herb run is ready");
    // Called by hand because the panel's own tick waits for real seconds, and none have passed.
    view.timersPanel()->tick();
    EXPECT_EQ(view.timersPanel()->countdownLabels()[0]->text(), QStringLiteral("Ready"));

    view.timersPanel()->dismissButtons()[0]->click();
    ASSERT_TRUE(harness.drainUntil([&] { return model.growTimers().empty(); }));
    // Dismissing the timer also withdraws the notice already on the desktop, by the handle it was
    // delivered under.
    EXPECT_EQ(notifier->closed, (std::vector<DesktopNotifier::Handle>{notifier->delivered[0].handle}));
    EXPECT_TRUE(view.timersPanel()->countdownLabels().isEmpty());
    EXPECT_FALSE(view.timersPanel()->isTicking());
}

}  // namespace
}  // namespace orvane
