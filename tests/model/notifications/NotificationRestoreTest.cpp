/*
 * Checks what the notifications model does with stored timers and routines when the application
 * starts. The fixture fills one store, and start() builds a new scheduler with its own clock,
 * restores it from that store and moves time on by a minute. The store and the user defaults
 * outlive each start, so the notified marks and the last-run time carry over to the next one.
 * Together those two keep a notice from being shown again.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "model/companion/CompanionModel.h"
#include "model/content/ContentModel.h"
#include "model/notifications/NotificationsModel.h"
#include "model/profiles/ProfilesModel.h"
#include "platform/TimerNotificationController.h"
#include "support/FakeDesktopNotifications.h"
#include "support/RecordBuilders.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::FakeDesktopNotifier;
using testing::FakeWakeTimer;
using testing::SettableClock;
using testing::SubModelHarness;

// The store as the last run left it: one active and one other profile with
// a timer each, an archived profile, and a daily routine with its notice on.
class NotificationRestoreTest : public ::testing::Test {
protected:
    NotificationRestoreTest() {
        auto archived = testing::makeProfile("p3", false);
        // Archived but with a timer that is already due, so a restore that looked at this profile
        // would show one notice too many.
        archived.isArchived = true;
        for (const auto& profile : {testing::makeProfile("p1", true), testing::makeProfile("p2", false), archived}) {
            harness.store->createProfile(profile);
        }
        const auto now = harness.clock->now();
        // One timer was ready an hour ago and one will be in two hours, which gives the restore
        // both a notice to show and one to arm.
        harness.store->createGrowTimer(timer("due", "p1", now - hours(1)));
        harness.store->createGrowTimer(timer("ahead", "p2", now + hours(2)));
        harness.store->createGrowTimer(timer("archived", "p3", now - hours(1)));
        PlayerRoutine routine;
        routine.id = "r1";
        routine.profileID = "p1";
        routine.title = "Daily herbs";
        harness.store->createRoutine(routine);
        // The value comes first and the key second. This is the stored switch for the routine's
        // reset notice.
        harness.store->setSettingValue("true", "routine.r1.reset_notification");
    }

    // The start is set three hours before the ready time, so the "due" timer ran from four hours
    // ago until one hour ago. Both flags are off, which makes it a candidate for a notice.
    static GrowTimer timer(std::string id, std::string profileID, Instant readyAt) {
        return GrowTimer{.id = std::move(id),
                         .profileID = std::move(profileID),
                         .kind = "herb",
                         .label = "Herbs",
                         .startedAt = readyAt - hours(3),
                         .readyAt = readyAt,
                         .isNotified = false,
                         .isDismissed = false};
    }

    // One start of the application: a fresh scheduler, restored and run a
    // minute forward.
    struct Start {
        std::shared_ptr<SettableClock> clock;
        std::shared_ptr<FakeDesktopNotifier> notifier;
        std::shared_ptr<FakeWakeTimer> wake;
        std::shared_ptr<TimerNotificationController> controller;
    };
    Start start(bool enabled = true) {
        Start run;
        // A separate clock set to the harness time. Two starts in a row begin at the same instant
        // unless the test moves the harness clock.
        run.clock = std::make_shared<SettableClock>(harness.clock->now());
        run.notifier = std::make_shared<FakeDesktopNotifier>(run.clock);
        run.wake = std::make_shared<FakeWakeTimer>(run.clock);
        run.controller = std::make_shared<TimerNotificationController>(
            TimerNotificationController::Dependencies{.notifier = run.notifier,
                                                      .wakeTimer = run.wake,
                                                      .clock = run.clock,
                                                      .calendar = [] { return LocalCalendar("Etc/UTC"); },
                                                      .applicationID = "io.orvane.OrvaneRS",
                                                      .newNoticeID = nullptr});
        // The model ends with this function while the controller lives on in the result, so a test
        // can still ask what is armed.
        NotificationsModel notifications{harness.context, companion, run.controller};
        // Must be set before the restore, which decides by it whether to show and arm notices.
        notifications.notificationsEnabled.set(enabled);
        harness.run(notifications.restoreScheduledNotifications(harness.store, defaults));
        // Lets notices that are due now be delivered, and is far too short to reach the timer two
        // hours ahead.
        run.wake->runUntil(run.clock->now() + minutes(1));
        return run;
    }

    // Reads the mark back from the store. A timer that is not among the active ones also gives
    // false, so false does not prove that the timer exists.
    bool isNotified(const std::string& profileID, const std::string& id) {
        for (const auto& t : harness.store->fetchActiveGrowTimers(profileID)) {
            if (t.id == id) {
                return t.isNotified;
            }
        }
        return false;
    }

    // Each member below is built from those above it, so the order of declaration matters.
    SubModelHarness harness;
    ProfilesModel profiles{harness.context, {}};
    ContentModel content{harness.context};
    CompanionModel companion{harness.context, profiles, content, {}};
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>();
};

TEST_F(NotificationRestoreTest, ATimerReadyWhileClosedIsShownOnceAndFutureTimersAreArmed) {
    const auto first = start();
    ASSERT_EQ(first.notifier->delivered.size(), 1u);
    EXPECT_EQ(first.notifier->delivered[0].notification.title, "Herbs is ready");
    EXPECT_TRUE(isNotified("p1", "due"));
    // Due as well, but its profile is archived, so it is neither shown nor marked.
    EXPECT_FALSE(isNotified("p3", "archived"));
    // The other profile's timer waits for its ready time.
    EXPECT_EQ(first.controller->pendingFireDate(first.controller->timerIdentifier("ahead")),
              harness.clock->now() + hours(2));

    // Same store and same time, but "due" is now marked and stays silent.
    const auto second = start();
    EXPECT_TRUE(second.notifier->delivered.empty());
}

TEST_F(NotificationRestoreTest, ATimerReadyWhileRunningIsMarkedSoTheNextStartDoesNotRepeatIt) {
    // Built by hand, since start() ends its model on return and this test needs one that is alive
    // while a timer becomes ready.
    auto clock = std::make_shared<SettableClock>(harness.clock->now());
    auto notifier = std::make_shared<FakeDesktopNotifier>(clock);
    auto wake = std::make_shared<FakeWakeTimer>(clock);
    auto controller = std::make_shared<TimerNotificationController>(
        TimerNotificationController::Dependencies{.notifier = notifier,
                                                  .wakeTimer = wake,
                                                  .clock = clock,
                                                  .calendar = [] { return LocalCalendar("Etc/UTC"); },
                                                  .applicationID = "io.orvane.OrvaneRS",
                                                  .newNoticeID = nullptr});
    {
        // The block limits the model's life, so the delivery further down happens with the
        // controller alone.
        NotificationsModel notifications{harness.context, companion, controller};
        harness.run(notifications.restoreScheduledNotifications(harness.store, defaults));
        ASSERT_FALSE(isNotified("p2", "ahead"));
        // The application keeps running past the timer's ready time (outside quiet hours).
        wake->runUntil(clock->now() + hours(2) + minutes(1));
        // One notice is for "due", shown by the restore, and one for "ahead", whose ready time has
        // just passed.
        ASSERT_EQ(std::count_if(notifier->delivered.begin(), notifier->delivered.end(),
                                [](const auto& d) { return d.notification.title == "Herbs is ready"; }),
                  2);
        // Runs the main and worker queues until both are idle, so work queued by the delivery is
        // finished before the store is read.
        while (harness.main.runOne() || harness.worker.runOne()) {
        }
        EXPECT_TRUE(isNotified("p2", "ahead"));
    }
    // A notice delivered after the model is gone is not marked, and nothing breaks.
    harness.store->createGrowTimer(timer("late", "p2", clock->now() + hours(1)));
    // Scheduled directly on the controller because no model is left to do it. The stored copy is
    // what the next start will find.
    controller->schedule(timer("late", "p2", clock->now() + hours(1)), NotificationPreferences::make(true, "", ""));
    wake->runUntil(clock->now() + hours(2));
    EXPECT_FALSE(isNotified("p2", "late"));

    // Brings the harness up to the time reached here. Otherwise the next start would begin before
    // "late" is ready.
    harness.clock->set(clock->now());
    const auto next = start();
    EXPECT_EQ(std::count_if(next.notifier->delivered.begin(), next.notifier->delivered.end(),
                            [](const auto& d) { return d.notification.title == "Herbs is ready"; }),
              1);  // only the late one, never delivered to a running model
}

TEST_F(NotificationRestoreTest, SwitchedOffNothingIsShownOrMarked) {
    defaults->setValue(NotificationsModel::lastActiveKey, 0);
    const auto run = start(false);
    EXPECT_TRUE(run.notifier->delivered.empty());
    EXPECT_FALSE(isNotified("p1", "due"));
    // Nothing may be armed either, so "ahead" has no fire date.
    EXPECT_FALSE(run.controller->pendingFireDate(run.controller->timerIdentifier("ahead")));
}

TEST_F(NotificationRestoreTest, AResetPassedSinceTheLastRunIsShownOnceButNotOnTheFirstRun) {
    // No last-run time is stored yet, so there is no span in which a reset could have been missed.
    const auto firstRun = start();
    const auto resetNotices = [](const Start& run) {
        return std::count_if(run.notifier->delivered.begin(), run.notifier->delivered.end(),
                             [](const auto& d) { return d.notification.title == "Daily herbs is ready"; });
    };
    EXPECT_EQ(resetNotices(firstRun), 0);
    // The repeating notice is armed for the next game day either way.
    EXPECT_EQ(firstRun.controller->pendingFireDate(firstRun.controller->resetIdentifier("r1")),
              sys_days{year{2026} / 3 / 2} + hours(7));
    // (00:00 UTC lies inside the default quiet hours here, so it waits for 07:00.)

    // Last ran the day before, before that day's reset.
    const auto dayBefore = duration_cast<seconds>((harness.clock->now() - hours(14)).time_since_epoch()).count();
    defaults->setValue(NotificationsModel::lastActiveKey, dayBefore);
    const auto later = start();
    EXPECT_EQ(resetNotices(later), 1);
    // The start remembers when it ran.
    EXPECT_EQ(defaults->intValue(NotificationsModel::lastActiveKey),
              duration_cast<seconds>(harness.clock->now().time_since_epoch()).count());
}

}  // namespace
}  // namespace orvane
