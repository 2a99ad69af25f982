/*
 * Holds notification requests in memory until their time and hands them to the desktop notifier.
 * Scheduling and cancelling change pending_ and then call rearm, which sets the single wake timer
 * for the earliest request; wake delivers what is due and rearms. deliver tracks each identifier
 * through showsInFlight_ and then shown_, so a later notice can replace the earlier one and
 * cancelTimer can close it. The preferences passed most recently govern all pending requests, not
 * just the one they came with.
 */
#include "platform/TimerNotificationController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/AppLog.h"
#include "foundation/GameDay.h"
#include "foundation/RandomUuid.h"

namespace orvane {

namespace {

constexpr const char* timerNoticeBody = "Open Orvane RS to continue your routine.";
constexpr const char* dailyResetBody = "A new OSRS game day has started.";
constexpr const char* weeklyResetBody = "A new OSRS game week has started.";

}  // namespace

TimerNotificationController::TimerNotificationController(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {
    // Only the notice ID source and the calendar have defaults; the notifier, clock and wake timer
    // are used unchecked, so the caller must supply them.
    if (!dependencies_.newNoticeID) {
        dependencies_.newNoticeID = [] { return randomUuidText(); };
    }
    if (!dependencies_.calendar) {
        dependencies_.calendar = [] { return LocalCalendar::system(); };
    }
    // The callback captures this, so it also carries a weak reference to alive_ and does nothing
    // once that has expired.
    std::weak_ptr<int> alive = alive_;
    dependencies_.notifier->onClosed = [this, alive](DesktopNotifier::Handle handle) {
        if (!alive.lock()) {
            return;
        }
        // The notifier reports a handle while shown_ is keyed by identifier, hence the search by
        // value. A stale entry would make the next delivery try to replace a closed notification.
        std::erase_if(shown_, [handle](const auto& entry) { return entry.second == handle; });
    };
}

TimerNotificationController::~TimerNotificationController() {
    // The notifier and wake timer may outlive this object, so both are detached. Replies to shows
    // still under way are not withdrawn; they check alive_ themselves.
    dependencies_.notifier->onClosed = nullptr;
    dependencies_.wakeTimer->cancel();
}

std::string TimerNotificationController::timerIdentifier(const std::string& timerID) const {
    // The ".timer." and ".reset." parts keep a timer and a routine with the same ID apart.
    return dependencies_.applicationID + ".timer." + timerID;
}

std::string TimerNotificationController::resetIdentifier(const std::string& routineID) const {
    return dependencies_.applicationID + ".reset." + routineID;
}

std::string TimerNotificationController::pendingKey(const std::string& identifier, bool missed) {
    // A caught-up reset shares its routine's identifier with the repeating one
    // but must not take its place.
    return missed ? identifier + "\n" + "missed" : identifier;
}

OrvaneNotificationPermission TimerNotificationController::permission() {
    const auto answer = dependencies_.notifier->availability();
    // Remembered so that schedule can answer without asking the service again.
    lastPermission_.store(answer);
    return answer;
}

OrvaneNotificationPermission TimerNotificationController::schedule(const GrowTimer& timer,
                                                                   const NotificationPreferences& preferences) {
    // Runs even when notifications are disabled, so an earlier request or visible notice for this
    // timer does not survive rescheduling.
    cancelTimer(timer.id);
    // Must be set before outsideQuietHours below, which reads the window from preferences_.
    preferences_ = preferences;
    if (preferences.enabled) {
        const auto identifier = timerIdentifier(timer.id);
        pending_[identifier] = Request{.kind = Kind::timer,
                                       .identifier = identifier,
                                       .timerID = timer.id,
                                       .content = {.title = timer.label + " is ready", .body = timerNoticeBody},
                                       .fireAt = outsideQuietHours(timer.readyAt)};
    }
    rearm();
    // Keeping a request cannot fail; what is known of the service is the answer.
    return lastPermission_.load();
}

void TimerNotificationController::cancelTimer(const std::string& timerID) {
    const auto identifier = timerIdentifier(timerID);
    pending_.erase(identifier);
    // Without its in-flight mark, a show the desktop answers later is recognised in deliver as
    // cancelled and closed.
    showsInFlight_.erase(identifier);
    if (const auto shown = shown_.find(identifier); shown != shown_.end()) {
        const auto handle = shown->second;
        // The entry goes before close is called, so an onClosed arriving during that call finds
        // nothing left to erase.
        shown_.erase(shown);
        dependencies_.notifier->close(handle);
    }
    rearm();
}

void TimerNotificationController::setResetNotification(const std::string& routineID, const std::string& title,
                                                       RoutineCadence cadence,
                                                       std::optional<std::int64_t> weeklyResetDay, bool enabled,
                                                       const NotificationPreferences& preferences) {
    const auto identifier = resetIdentifier(routineID);
    // Drops just the repeating request; a caught-up one sits under its own key and stays pending.
    pending_.erase(identifier);
    preferences_ = preferences;
    if (enabled && cadence != RoutineCadence::manual && preferences.enabled) {
        // The true reset moment is kept beside fireAt: a reset at 01:00 with quiet hours until
        // 07:00 fires at 07:00, yet the next one is counted from 01:00.
        const auto moment = nextReset(cadence, weeklyResetDay, dependencies_.clock->now());
        pending_[identifier] = Request{.kind = Kind::reset,
                                       .identifier = identifier,
                                       .content = resetContent(title, cadence),
                                       .fireAt = outsideQuietHours(moment),
                                       .cadence = cadence,
                                       .weeklyResetDay = weeklyResetDay,
                                       .resetMoment = moment};
    }
    rearm();
}

void TimerNotificationController::postMissedResetNotification(const std::string& routineID, const std::string& title,
                                                              RoutineCadence cadence,
                                                              const NotificationPreferences& preferences) {
    // Stored before the early return, so that switching notifications off also reaches requests
    // already pending, which wake then drops.
    preferences_ = preferences;
    if (!preferences.enabled || cadence == RoutineCadence::manual) {
        return;
    }
    const auto identifier = resetIdentifier(routineID);
    // Not shown directly: outside quiet hours it is due at once and goes out through a wake with
    // no delay, otherwise it waits for the window's end.
    pending_[pendingKey(identifier, true)] = Request{.kind = Kind::missedReset,
                                                     .identifier = identifier,
                                                     .content = resetContent(title, cadence),
                                                     .fireAt = outsideQuietHours(dependencies_.clock->now())};
    rearm();
}

void TimerNotificationController::postImmediateNotification(const std::string& title, const std::string& body,
                                                            const NotificationPreferences& preferences) {
    preferences_ = preferences;
    if (!preferences.enabled) {
        return;
    }
    // Bypasses pending_ and quiet hours. With the default random ID it replaces no earlier notice.
    deliver(dependencies_.newNoticeID(), DesktopNotification{.title = title, .body = body});
}

std::optional<Instant> TimerNotificationController::pendingFireDate(const std::string& identifier, bool missed) const {
    const auto found = pending_.find(pendingKey(identifier, missed));
    if (found == pending_.end()) {
        return std::nullopt;
    }
    return found->second.fireAt;
}

void TimerNotificationController::setTimerDeliveredHandler(std::function<void(const std::string&)> handler) {
    timerDelivered_ = std::move(handler);
}

void TimerNotificationController::wake() {
    const auto now = dependencies_.clock->now();
    // Keys are copied first because the loop below erases from pending_, which must not happen
    // while iterating over it.
    std::vector<std::string> due;
    for (const auto& [key, request] : pending_) {
        if (request.fireAt <= now) {
            due.push_back(key);
        }
    }
    for (const auto& key : due) {
        auto found = pending_.find(key);
        if (found == pending_.end()) {
            continue;
        }
        auto& request = found->second;
        // Switched off since it was armed (perhaps for another profile at
        // start-up): nothing fires until the model arms it again.
        if (!preferences_.enabled) {
            pending_.erase(found);
            continue;
        }
        // The window is checked again as it fires: a clock or zone change
        // since scheduling may have moved the local time into it.
        const auto allowed = outsideQuietHours(now);
        // Woken at 23:00 inside a 22:00 to 07:00 window, the request stays pending with fireAt
        // moved to 07:00.
        if (allowed > now) {
            request.fireAt = allowed;
            continue;
        }
        deliver(request.identifier, request.content);
        if (request.kind == Kind::timer && timerDelivered_) {
            timerDelivered_(request.timerID);
        }
        if (request.kind == Kind::reset) {
            // The series advances from the reset just announced, not from the possibly postponed
            // fireAt. nextReset must return a strictly later moment, or the request would be due
            // again at once.
            request.resetMoment = nextReset(request.cadence, request.weeklyResetDay, request.resetMoment);
            request.fireAt = outsideQuietHours(request.resetMoment);
        } else {
            pending_.erase(found);
        }
    }
    rearm();
}

DesktopNotification TimerNotificationController::resetContent(const std::string& title, RoutineCadence cadence) {
    // Any cadence but weekly gets the daily text; both callers rule out manual beforehand.
    return {.title = title + " is ready", .body = cadence == RoutineCadence::weekly ? weeklyResetBody : dailyResetBody};
}

Instant TimerNotificationController::outsideQuietHours(Instant instant) const {
    if (!preferences_.quietHours) {
        return instant;
    }
    return preferences_.quietHours->nextAllowedDate(instant, dependencies_.calendar());
}

Instant TimerNotificationController::nextReset(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay,
                                               Instant after) const {
    if (cadence == RoutineCadence::weekly) {
        // Uses the same default and clamp as QuietHoursSchedule::blocksResetNotification, so both
        // mean the same day: 9 becomes 6.
        const auto day = std::clamp<std::int64_t>(weeklyResetDay.value_or(GameDay::defaultWeeklyResetDay), 0, 6);
        return GameDay::nextWeeklyReset(after, static_cast<int>(day));
    }
    return GameDay::nextDailyReset(after);
}

void TimerNotificationController::deliver(const std::string& identifier, const DesktopNotification& content) {
    std::optional<DesktopNotifier::Handle> replaces;
    if (const auto shown = shown_.find(identifier); shown != shown_.end()) {
        replaces = shown->second;
    }
    // Numbers each show so a late reply can be told from the current one: if show 4 is cancelled
    // and 5 begins, the reply to 4 finds 5 recorded and does not claim the identifier.
    const auto show = ++nextShow_;
    // Recorded before calling show, so a reply that comes during the call already finds its mark.
    showsInFlight_[identifier] = show;
    std::weak_ptr<int> alive = alive_;
    dependencies_.notifier->show(
        content, replaces, [this, alive, identifier, show](std::optional<DesktopNotifier::Handle> handle) {
            if (!alive.lock()) {
                return;
            }
            if (!handle) {
                // The text may carry a plug-in's words: it stays out of the log.
                AppLog::warning("Notifications", "The desktop did not show a notification; it is not retried");
                showsInFlight_.erase(identifier);
                return;
            }
            const auto inFlight = showsInFlight_.find(identifier);
            if (inFlight == showsInFlight_.end() || inFlight->second != show) {
                // Cancelled while the service answered.
                if (inFlight == showsInFlight_.end() && !shown_.contains(identifier)) {
                    dependencies_.notifier->close(*handle);
                }
                return;
            }
            showsInFlight_.erase(inFlight);
            // From here on, this handle is what a later delivery replaces and cancelTimer closes.
            shown_[identifier] = *handle;
        });
}

void TimerNotificationController::rearm() {
    // Must follow every change to pending_, or the timer would stay set for a request that is gone
    // or miss an earlier one.
    if (pending_.empty()) {
        dependencies_.wakeTimer->cancel();
        return;
    }
    const auto earliest = std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
                              return a.second.fireAt < b.second.fireAt;
                          })->second.fireAt;
    const auto untilThen = std::chrono::duration_cast<std::chrono::milliseconds>(earliest - dependencies_.clock->now());
    // An overdue request, say by 5 seconds, gives a delay of 0 instead of a negative one. One
    // further off than longestWake causes an early wake that finds nothing due and rearms for the
    // remainder.
    const auto delay = std::clamp<std::chrono::milliseconds>(untilThen, std::chrono::milliseconds(0), longestWake);
    std::weak_ptr<int> alive = alive_;
    dependencies_.wakeTimer->arm(delay, [this, alive] {
        if (alive.lock()) {
            wake();
        }
    });
}

}  // namespace orvane
