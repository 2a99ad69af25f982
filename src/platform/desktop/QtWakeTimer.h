#pragma once

#include <QTimer>

#include "platform/WakeTimer.h"

namespace orvane {

// The wake timer on the GUI event loop.
class QtWakeTimer final : public WakeTimer {
public:
    QtWakeTimer();
    void arm(std::chrono::milliseconds delay, std::function<void()> wake) override;
    void cancel() override;

private:
    QTimer timer_;
    std::function<void()> wake_;
};

}  // namespace orvane
