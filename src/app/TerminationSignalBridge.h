#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orvane {

// Turns SIGTERM and SIGINT (a desktop logout, Ctrl+C) into a call on the GUI
// thread, so the application ends as if its window were closed instead of
// dying by the signal. The handler only writes one byte to a pipe; the GUI
// thread reads it. One bridge at a time; the previous handlers come back when
// it is destroyed.
class TerminationSignalBridge final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignalBridge(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationSignalBridge() override;
    TerminationSignalBridge(const TerminationSignalBridge&) = delete;
    TerminationSignalBridge& operator=(const TerminationSignalBridge&) = delete;

private:
    void drain();

    std::function<void()> onTermination_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvane
