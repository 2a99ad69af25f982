#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <set>

#include "platform/DesktopNotifier.h"

namespace orvane {

// Desktop notifications through org.freedesktop.Notifications on the session
// bus. Shows and closes only: the scheduling lives in the caller. Lives on
// the GUI thread; `availability()` is the one call made from elsewhere.
class FreedesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    static constexpr int answerTimeoutMilliseconds = 2000;

    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Waits up to two seconds for the service: call it from a worker only.
    OrvaneNotificationPermission availability() override;
    // The same question without waiting: `answered` runs on the GUI thread.
    void checkAvailability(std::function<void(OrvaneNotificationPermission)> answered);

    void show(const DesktopNotification& notification, std::optional<Handle> replaces, Shown shown) override;
    void close(Handle handle) override;

    // The player clicked one of our notifications.
    std::function<void()> onActivated;

    // "&", "<" and ">" as entities, for a service that reads body markup.
    static QString escapedBody(const QString& body);

private Q_SLOTS:
    void notificationClosed(uint id, uint reason);
    void actionInvoked(uint id, const QString& action);

private:
    void sendNotify(const DesktopNotification& notification, std::optional<Handle> replaces, Shown shown);

    QDBusConnection bus_;
    // What the service said it can do; none until asked.
    std::optional<QStringList> capabilities_;
    // Notifications of ours the service still shows.
    std::set<Handle> ours_;
};

}  // namespace orvane
