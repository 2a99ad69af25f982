#pragma once

namespace orvane {

// The state of one grow timer. Only `running` carries its remaining seconds,
// so states compare by case and payload.
struct GrowTimerState {
    enum class Kind { running, ready, dismissed };

    Kind kind = Kind::ready;
    double remainingSeconds = 0;

    static GrowTimerState running(double remainingSeconds) { return {Kind::running, remainingSeconds}; }
    static GrowTimerState ready() { return {Kind::ready, 0}; }
    static GrowTimerState dismissed() { return {Kind::dismissed, 0}; }

    bool operator==(const GrowTimerState&) const = default;
};

}  // namespace orvane
