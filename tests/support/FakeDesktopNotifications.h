#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/WakeTimer.h"

namespace orvane::testing {

// A clock the test sets and moves.
class SettableClock final : public Clock {
public:
    explicit SettableClock(Instant start) : now_(start) {}
    Instant now() const override { return now_; }
    void set(Instant value) { now_ = value; }

private:
    Instant now_;
};

// Keeps every notification it is asked to show, with the time it was shown,
// and answers at once with handles 1, 2, 3, …
class FakeDesktopNotifier final : public DesktopNotifier {
public:
    struct Delivery {
        DesktopNotification notification;
        std::optional<Handle> replaces;
        Instant at;
        Handle handle;
    };

    explicit FakeDesktopNotifier(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

    OrvaneNotificationPermission availability() override { return answer; }
    void show(const DesktopNotification& notification, std::optional<Handle> replaces, Shown shown) override {
        const Handle handle = replaces.value_or(++lastHandle_);
        delivered.push_back({notification, replaces, clock_->now(), handle});
        if (shown) {
            shown(handle);
        }
    }
    void close(Handle handle) override { closed.push_back(handle); }

    OrvaneNotificationPermission answer = OrvaneNotificationPermission::allowed;
    std::vector<Delivery> delivered;
    std::vector<Handle> closed;

private:
    std::shared_ptr<Clock> clock_;
    Handle lastHandle_ = 0;
};

// The wake timer as the test drives it: `runUntil` moves the clock from wake
// to wake, as the event loop would.
class FakeWakeTimer final : public WakeTimer {
public:
    explicit FakeWakeTimer(std::shared_ptr<SettableClock> clock) : clock_(std::move(clock)) {}

    void arm(std::chrono::milliseconds delay, std::function<void()> wake) override {
        EXPECT_LE(delay, std::chrono::milliseconds(30000)) << "a wake is never armed more than 30 s ahead";
        EXPECT_GE(delay.count(), 0);
        due_ = clock_->now() + delay;
        wake_ = std::move(wake);
    }
    void cancel() override {
        due_.reset();
        wake_ = nullptr;
    }
    bool isArmed() const { return due_.has_value(); }

    // Fires the armed wake now, whatever its time (a late or early wake).
    void fire() {
        if (auto wake = std::exchange(wake_, nullptr)) {
            due_.reset();
            wake();
        }
    }

    void runUntil(Instant end) {
        while (due_ && *due_ <= end) {
            clock_->set(*due_);
            fire();
        }
        clock_->set(end);
    }

private:
    std::shared_ptr<SettableClock> clock_;
    std::optional<Instant> due_;
    std::function<void()> wake_;
};

}  // namespace orvane::testing
