/*
 * Runs the notification controller against a settable clock, a fake desktop notifier and a fake
 * wake timer, so that hours and days pass without waiting. A test schedules a timer or reset
 * notice, moves time on with runUntil, then reads what was delivered, when, and what is still
 * pending. The three fakes share one clock, which ties delivery times to the requests' fire dates.
 * Together the tests fix how quiet hours delay notices, how requests replace one another, and when
 * shown notices are closed.
 */
#include "platform/TimerNotificationController.h"

#include <chrono>
#include <memory>
#include <string>

#include <date/tz.h>
#include <gtest/gtest.h>

#include "support/FakeDesktopNotifications.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::FakeDesktopNotifier;
using testing::FakeWakeTimer;
using testing::SettableClock;

Instant utcTime(year_month_day day, int hour, int minute = 0) { return sys_days{day} + hours(hour) + minutes(minute); }

// Takes London clock time, which in July is one hour ahead of UTC: 07:00 here is 06:00 UTC.
Instant londonTime(year_month_day day, int hour, int minute = 0) {
    const auto local = date::local_days{date::year{static_cast<int>(day.year())} / static_cast<unsigned>(day.month()) /
                                        static_cast<unsigned>(day.day())} +
                       hours(hour) + minutes(minute);
    // Picks the first of two instants when a local time occurs twice, where to_sys without a
    // choice would throw.
    return date::locate_zone("Europe/London")->to_sys(local, date::choose::earliest);
}

constexpr auto controllerJuly15 = year{2026} / 7 / 15;  // a Wednesday; London is UTC+1
constexpr auto july16 = year{2026} / 7 / 16;

// Quiet from 22:00 to 07:00 local time, over midnight.
const NotificationPreferences quiet{.enabled = true,
                                    .quietHours = QuietHoursSchedule{.startMinutes = 1320, .endMinutes = 420}};
const NotificationPreferences noQuietHours{.enabled = true, .quietHours = std::nullopt};
const NotificationPreferences switchedOff{.enabled = false, .quietHours = std::nullopt};

// Only the id, label and ready time vary between tests. The start lies an hour before the ready
// time, so it is never after it.
GrowTimer growTimer(std::string id, std::string label, Instant readyAt) {
    return GrowTimer{.id = std::move(id),
                     .profileID = "p1",
                     .kind = "herb",
                     .label = std::move(label),
                     .startedAt = readyAt - hours(1),
                     .readyAt = readyAt,
                     .isNotified = false,
                     .isDismissed = false};
}

// Fixture that builds a controller on fakes for each test. Its helpers wrap the clock, the wake
// timer and the controller's identifiers, because pendingFireDate is asked by the full identifier
// rather than by the plain timer or routine id.
class TimerNotificationControllerTest : public ::testing::Test {
protected:
    void startAt(Instant now) { clock->set(now); }
    // Reaches the end instant inclusively: a request due exactly then has fired when this returns.
    void runUntil(Instant end) { wake->runUntil(end); }
    std::string timerID(const std::string& id) const { return controller.timerIdentifier(id); }
    std::string resetID(const std::string& id) const { return controller.resetIdentifier(id); }

    // The controller's calendar callback reads this member when it is called, so a test can change
    // the zone without building a new controller.
    std::string zone = "Europe/London";
    // Declared before the notifier and wake timer, which are constructed from it. Members
    // initialise in declaration order, so the controller has to come last, after the fakes it
    // receives.
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>(utcTime(controllerJuly15, 12));
    std::shared_ptr<FakeDesktopNotifier> notifier = std::make_shared<FakeDesktopNotifier>(clock);
    std::shared_ptr<FakeWakeTimer> wake = std::make_shared<FakeWakeTimer>(clock);
    TimerNotificationController controller{{.notifier = notifier,
                                            .wakeTimer = wake,
                                            .clock = clock,
                                            .calendar = [this] { return LocalCalendar(zone); },
                                            .applicationID = "io.orvane.OrvaneRS",
                                            .newNoticeID = nullptr}};
};

TEST_F(TimerNotificationControllerTest, TimerNoticesFireAtTheirReadyTimeOutsideQuietHours) {
    const struct {
        const char* name;
        Instant readyAt;
        NotificationPreferences preferences;
        Instant shownAt;
    } cases[] = {
        {"inside quiet hours: at their end, local time", londonTime(controllerJuly15, 23, 30), quiet,
         londonTime(july16, 7, 0)},
        {"before quiet hours", londonTime(controllerJuly15, 21, 0), quiet, londonTime(controllerJuly15, 21, 0)},
        {"without quiet hours", londonTime(controllerJuly15, 23, 30), noQuietHours,
         londonTime(controllerJuly15, 23, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ran past noon, in the first one into the next morning, so the clock
        // goes back before the next request is scheduled.
        startAt(utcTime(controllerJuly15, 12));
        notifier->delivered.clear();
        controller.schedule(growTimer("t1", "Herb run", c.readyAt), c.preferences);
        EXPECT_EQ(controller.pendingFireDate(timerID("t1")), c.shownAt);
        // Stopping one second short, then one second past, shows that the notice comes neither
        // early nor late.
        runUntil(c.shownAt - seconds(1));
        EXPECT_TRUE(notifier->delivered.empty());
        runUntil(c.shownAt + seconds(1));
        ASSERT_EQ(notifier->delivered.size(), 1u);
        EXPECT_EQ(notifier->delivered[0].at, c.shownAt);
        EXPECT_EQ(notifier->delivered[0].notification,
                  (DesktopNotification{"Herb run is ready", "Open Orvane RS to continue your routine."}));
        // A delivered timer notice leaves no pending request, as it does not repeat.
        EXPECT_FALSE(controller.pendingFireDate(timerID("t1")));
        // Removes the notice shown by this case, so that the next one reuses "t1" without it.
        controller.cancelTimer("t1");
    }
}

TEST_F(TimerNotificationControllerTest, SwitchedOffRemovesTheRequestAndTheShownNotice) {
    EXPECT_EQ(controller.permission(), OrvaneNotificationPermission::allowed);
    controller.schedule(growTimer("t1", "Herb run", clock->now() + minutes(1)), noQuietHours);
    runUntil(clock->now() + minutes(2));
    ASSERT_EQ(notifier->delivered.size(), 1u);
    // Armed while notifications are on and never cancelled by the test, so only the later switch
    // can keep it silent.
    controller.schedule(growTimer("t2", "Birdhouses", clock->now() + hours(1)), noQuietHours);

    // Scheduling with the switch off still returns allowed: the result tells the desktop's
    // permission, not the user's setting. The call closes the notice of "t1" already on screen and
    // arms no new request.
    EXPECT_EQ(controller.schedule(growTimer("t1", "Herb run", clock->now() + hours(1)), switchedOff),
              OrvaneNotificationPermission::allowed);
    EXPECT_EQ(notifier->closed, std::vector<DesktopNotifier::Handle>{notifier->delivered[0].handle});
    EXPECT_FALSE(controller.pendingFireDate(timerID("t1")));
    // The switch is read again as requests fall due: what was armed before
    // it went off stays silent.
    runUntil(clock->now() + hours(2));
    EXPECT_EQ(notifier->delivered.size(), 1u);
    // With no request left to serve, the wake timer must not stay armed.
    EXPECT_FALSE(wake->isArmed());
}

// One identifier holds at most one pending request and one shown notice. Scheduling again first
// withdraws whatever the identifier had, in either state.
TEST_F(TimerNotificationControllerTest, ANewRequestReplacesTheOldOneAndCancelClosesIt) {
    controller.schedule(growTimer("t1", "Herb run", clock->now() + minutes(1)), noQuietHours);
    runUntil(clock->now() + minutes(1));
    // The first notice is on screen by now, so this call closes it and arms a request an hour
    // ahead. The next call replaces that request with one five minutes ahead.
    controller.schedule(growTimer("t1", "Herb run", clock->now() + hours(1)), noQuietHours);
    controller.schedule(growTimer("t1", "Herb run", clock->now() + minutes(5)), noQuietHours);
    runUntil(clock->now() + hours(2));
    // One notice from before and one from the five-minute request. A third would mean that the
    // replaced one-hour request had survived.
    ASSERT_EQ(notifier->delivered.size(), 2u);
    // Cancelling closed the first notice; the second is a new one.
    EXPECT_EQ(notifier->closed, std::vector<DesktopNotifier::Handle>{1});
    // The new notice names no predecessor, because the old one was closed rather than updated in
    // place.
    EXPECT_EQ(notifier->delivered[1].replaces, std::nullopt);
    controller.cancelTimer("t1");
    EXPECT_EQ(notifier->closed, (std::vector<DesktopNotifier::Handle>{1, 2}));
    // A notice the desktop closed itself is not closed again.
    controller.schedule(growTimer("t1", "Herb run", clock->now()), noQuietHours);
    runUntil(clock->now() + seconds(1));
    // Plays the desktop's part by reporting the third notice as closed. The controller has to
    // forget its handle, or cancelTimer would close it once more and the count would reach 3.
    notifier->onClosed(notifier->delivered.back().handle);
    controller.cancelTimer("t1");
    EXPECT_EQ(notifier->closed.size(), 2u);
}

// A reset at midnight UTC on 16 July is shown at once where the local clock is outside quiet
// hours. One hour east it reads 01:00, so it waits until 07:00 local, which is 06:00 UTC.
TEST_F(TimerNotificationControllerTest, DailyResetsMoveOutOfQuietHoursInsteadOfBeingSkipped) {
    const struct {
        const char* zone;
        Instant shownAt;
    } cases[] = {
        // Midnight UTC reads 01:00 here: the notice waits for 07:00 local.
        {"Etc/GMT-1", utcTime(july16, 6)},
        // Midnight UTC reads 19:00 here, outside the window.
        {"Etc/GMT+5", utcTime(july16, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        zone = c.zone;
        startAt(utcTime(controllerJuly15, 12));
        notifier->delivered.clear();
        controller.setResetNotification("r1", "Herb run", RoutineCadence::daily, std::nullopt, true, quiet);
        // Noon on the 16th lies after both expected times and before the following reset, so
        // exactly one notice is due.
        runUntil(utcTime(july16, 12));
        ASSERT_EQ(notifier->delivered.size(), 1u);
        EXPECT_EQ(notifier->delivered[0].at, c.shownAt);
        EXPECT_EQ(notifier->delivered[0].notification,
                  (DesktopNotification{"Herb run is ready", "A new OSRS game day has started."}));
        // Re-armed for the next game day.
        EXPECT_EQ(controller.pendingFireDate(resetID("r1")), c.shownAt + hours(24));
    }
}

// A reset day outside the week is clamped to its nearer end: 9 becomes Saturday and -2 becomes
// Sunday. Without a day it is Wednesday. At noon on Wednesday the 15th that day's midnight reset
// has passed, so the next one is the 22nd.
TEST_F(TimerNotificationControllerTest, WeeklyResetsFallOnTheClampedWeekdayAndRepeat) {
    const struct {
        std::optional<std::int64_t> resetDay;
        Instant firstReset;
    } cases[] = {
        {9, utcTime(year{2026} / 7 / 18, 0)},             // Saturday
        {-2, utcTime(year{2026} / 7 / 19, 0)},            // Sunday
        {std::nullopt, utcTime(year{2026} / 7 / 22, 0)},  // Wednesday, a week after today's
    };
    for (const auto& c : cases) {
        // Here -100 only labels the case without a reset day in the trace; it is not passed to the
        // controller.
        SCOPED_TRACE(c.resetDay.value_or(-100));
        startAt(utcTime(controllerJuly15, 12));
        notifier->delivered.clear();
        controller.setResetNotification("r1", "Birdhouses", RoutineCadence::weekly, c.resetDay, true, noQuietHours);
        EXPECT_EQ(controller.pendingFireDate(resetID("r1")), c.firstReset);
        runUntil(c.firstReset + seconds(1));
        ASSERT_EQ(notifier->delivered.size(), 1u);
        EXPECT_EQ(notifier->delivered[0].at, c.firstReset);
        EXPECT_EQ(notifier->delivered[0].notification.body, "A new OSRS game week has started.");
        // Once shown, the weekly request arms itself again seven days on.
        EXPECT_EQ(controller.pendingFireDate(resetID("r1")), c.firstReset + days(7));
    }
}

// The routine's own switch, a manual cadence and the global switch have the same effect: the old
// request goes and none takes its place.
TEST_F(TimerNotificationControllerTest, ResetsSwitchedOffOrManualOnlyRemoveTheRequest) {
    const struct {
        const char* name;
        RoutineCadence cadence;
        bool enabled;
        NotificationPreferences preferences;
    } cases[] = {
        {"switched off for the routine", RoutineCadence::daily, false, noQuietHours},
        {"a manual routine", RoutineCadence::manual, true, noQuietHours},
        {"notifications off", RoutineCadence::daily, true, switchedOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Arms a valid request first, and the assertion confirms it, so that the second call has
        // something to remove.
        controller.setResetNotification("r1", "Herb run", RoutineCadence::daily, std::nullopt, true, noQuietHours);
        ASSERT_TRUE(controller.pendingFireDate(resetID("r1")));
        controller.setResetNotification("r1", "Herb run", c.cadence, std::nullopt, c.enabled, c.preferences);
        EXPECT_FALSE(controller.pendingFireDate(resetID("r1")));
    }
    // Two days span two daily resets, so a request that was only hidden from pendingFireDate would
    // show itself here.
    runUntil(clock->now() + days(2));
    EXPECT_TRUE(notifier->delivered.empty());
}

TEST_F(TimerNotificationControllerTest, ImmediateNoticesShowAtOnceUnderTheirOwnIdentifiers) {
    // Half past eleven at night lies inside the quiet window, where a timer notice would be held
    // until 07:00.
    startAt(londonTime(controllerJuly15, 23, 30));
    controller.postImmediateNotification("You died", "Lumbridge", quiet);
    controller.postImmediateNotification("You died", "Lumbridge", quiet);
    ASSERT_EQ(notifier->delivered.size(), 2u);
    // Quiet hours hold nothing back, and the second does not replace the first.
    EXPECT_EQ(notifier->delivered[1].at, londonTime(controllerJuly15, 23, 30));
    EXPECT_EQ(notifier->delivered[1].replaces, std::nullopt);
    // The two texts are equal, so separate handles show that notices are not merged by content.
    EXPECT_NE(notifier->delivered[0].handle, notifier->delivered[1].handle);
    // The global switch does hold back immediate notices, unlike quiet hours.
    controller.postImmediateNotification("You died", "Lumbridge", switchedOff);
    EXPECT_EQ(notifier->delivered.size(), 2u);
}

// Due times are compared with the wall clock at each wake. The request is due at 13:00 UTC, the
// clock jumps from 12:00 to 14:00, and the next wake delivers it although it is an hour late.
TEST_F(TimerNotificationControllerTest, AWallClockJumpDeliversTheOverdueRequestAtTheNextWake) {
    controller.schedule(growTimer("t1", "Herb run", clock->now() + hours(1)), noQuietHours);
    ASSERT_TRUE(wake->isArmed());
    // Suspended, or the clock was set forward: the timer's own delay never ran out.
    clock->set(clock->now() + hours(2));
    // Fires the wake by hand, because setting the clock alone does not run the timer.
    wake->fire();
    ASSERT_EQ(notifier->delivered.size(), 1u);
    EXPECT_FALSE(wake->isArmed());
}

// A missed reset is reported at once, or when quiet hours end if they are running: at 23:00 it
// waits until 07:00 the next morning.
TEST_F(TimerNotificationControllerTest, MissedResetsArriveNowOrWhenQuietHoursEnd) {
    const struct {
        const char* name;
        Instant now;
        Instant shownAt;
    } cases[] = {
        {"outside quiet hours", londonTime(controllerJuly15, 12), londonTime(controllerJuly15, 12)},
        {"inside quiet hours", londonTime(controllerJuly15, 23), londonTime(july16, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAt(c.now);
        notifier->delivered.clear();
        // Arms the repeating reset under the same routine id, to show that the missed notice
        // neither replaces it nor uses it up.
        controller.setResetNotification("r1", "Herb run", RoutineCadence::weekly, 3, true, quiet);
        controller.postMissedResetNotification("r1", "Herb run", RoutineCadence::weekly, quiet);
        runUntil(c.shownAt + seconds(1));
        // The next weekly reset is still days away, so the single notice must be the missed one.
        ASSERT_EQ(notifier->delivered.size(), 1u);
        EXPECT_EQ(notifier->delivered[0].at, c.shownAt);
        EXPECT_EQ(notifier->delivered[0].notification.body, "A new OSRS game week has started.");
        // The repeating reset stays armed.
        EXPECT_TRUE(controller.pendingFireDate(resetID("r1")));
    }
}

}  // namespace
}  // namespace orvane
