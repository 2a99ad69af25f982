#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace orvane {

// Runs a page's refresh once per burst of model changes: on the next turn of
// the event loop after a quiet spell, and at most once per 100 ms while
// changes keep coming (events streaming in from the plug-in). Asking returns
// at once, so the post behind a change is answered before anything is rebuilt
// or painted, and a page never rebuilds between two posts of a burst.
class CoalescedRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds streamingInterval{100};

    CoalescedRefresh(std::function<void()> refresh, QObject* parent);

    void request();
    bool isPending() const { return timer_.isActive(); }
    // Runs a pending refresh now.
    void flush();
    // Runs every pending refresh under the object (tests, and a page about to be measured).
    static void flushAll(QObject* root);

private:
    void run();

    std::function<void()> refresh_;
    QTimer timer_;
    QElapsedTimer sinceRun_;
};

}  // namespace orvane
