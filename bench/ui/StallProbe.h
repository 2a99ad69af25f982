#pragma once

// The longest wall-clock gap between turns of the GUI event loop, seen as
// the lateness of a 1 ms precise timer.
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace orvane::bench {

class StallProbe {
public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = std::chrono::steady_clock::now();
            longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
    }
    // Watches again, keeping the longest gap seen so far.
    void start() {
        last_ = std::chrono::steady_clock::now();
        timer_.start();
    }
    // Watches again from nothing.
    void restart() {
        longest_ = 0;
        start();
    }
    // Stops watching; the longest gap seen, the one still open counted.
    double stop() {
        timer_.stop();
        longest_ = std::max(
            longest_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - last_).count());
        return longest_;
    }
    double longest() const { return longest_; }

private:
    QTimer timer_;
    std::chrono::steady_clock::time_point last_;
    double longest_ = 0;
};

}  // namespace orvane::bench
