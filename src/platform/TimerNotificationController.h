#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Clock.h"
#include "foundation/LocalCalendar.h"
#include "platform/DesktopNotifier.h"
#include "platform/TimerNotificationScheduling.h"
#include "platform/WakeTimer.h"

namespace orvane {

// The desktop scheduler. The desktop's notification service only shows
// notifications now, so the pending requests live here, in memory, and one
// wake timer delivers them while the application runs. The wake is never
// armed more than 30 s ahead and every wake compares with the wall clock, so
// suspend, resume and clock changes are caught up within that time.
// Lives on the main thread; only `permission()` may be called elsewhere.
class TimerNotificationController final : public TimerNotificationScheduling {
public:
    static constexpr std::chrono::seconds longestWake{30};

    struct Dependencies {
        std::shared_ptr<DesktopNotifier> notifier;
        std::shared_ptr<WakeTimer> wakeTimer;
        std::shared_ptr<Clock> clock;
        // The player's calendar, read at each use so a zone change is followed.
        std::function<LocalCalendar()> calendar;
        std::string applicationID;
        // Identifiers of immediate notices; a random UUID unless a test fixes them.
        std::function<std::string()> newNoticeID;
    };

    explicit TimerNotificationController(Dependencies dependencies);
    ~TimerNotificationController() override;
    TimerNotificationController(const TimerNotificationController&) = delete;
    TimerNotificationController& operator=(const TimerNotificationController&) = delete;

    OrvaneNotificationPermission permission() override;
    OrvaneNotificationPermission schedule(const GrowTimer& timer, const NotificationPreferences& preferences) override;
    void cancelTimer(const std::string& timerID) override;
    void setResetNotification(const std::string& routineID, const std::string& title, RoutineCadence cadence,
                              std::optional<std::int64_t> weeklyResetDay, bool enabled,
                              const NotificationPreferences& preferences) override;
    void postMissedResetNotification(const std::string& routineID, const std::string& title, RoutineCadence cadence,
                                     const NotificationPreferences& preferences) override;
    void postImmediateNotification(const std::string& title, const std::string& body,
                                   const NotificationPreferences& preferences) override;
    void setTimerDeliveredHandler(std::function<void(const std::string& timerID)> handler) override;

    std::string timerIdentifier(const std::string& timerID) const;
    std::string resetIdentifier(const std::string& routineID) const;

    // When the pending request under a notification identifier fires next;
    // a caught-up reset is asked for with `missed`.
    std::optional<Instant> pendingFireDate(const std::string& identifier, bool missed = false) const;

    // Delivers every request that is due by the wall clock; the wake timer calls it.
    void wake();

private:
    enum class Kind { timer, reset, missedReset };
    struct Request {
        Kind kind = Kind::timer;
        std::string identifier;
        // The grow timer's own id, for a timer's request.
        std::string timerID = {};
        DesktopNotification content;
        Instant fireAt;
        RoutineCadence cadence = RoutineCadence::daily;
        std::optional<std::int64_t> weeklyResetDay = std::nullopt;
        Instant resetMoment = {};
    };

    static std::string pendingKey(const std::string& identifier, bool missed);
    static DesktopNotification resetContent(const std::string& title, RoutineCadence cadence);
    Instant outsideQuietHours(Instant instant) const;
    Instant nextReset(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay, Instant after) const;
    void deliver(const std::string& identifier, const DesktopNotification& content);
    void rearm();

    Dependencies dependencies_;
    std::map<std::string, Request> pending_;
    std::map<std::string, DesktopNotifier::Handle> shown_;
    std::map<std::string, std::uint64_t> showsInFlight_;
    std::uint64_t nextShow_ = 0;
    // The preferences of the latest call: delivery checks them again.
    NotificationPreferences preferences_;
    std::function<void(const std::string&)> timerDelivered_;
    std::atomic<OrvaneNotificationPermission> lastPermission_{OrvaneNotificationPermission::notRequested};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
