/*
 * Sends notices to the desktop's notification service over D-Bus and follows what becomes of them.
 * Calls other than the blocking availability check are asynchronous, so results arrive later
 * through the event loop. A first notice waits for the service's capabilities, then goes out as a
 * Notify call whose reply carries the handle. The set of handles ties the rest together: a reply
 * adds one, closing removes it, and it decides which notice may be replaced and which bus signals
 * concern this object.
 */
#include "platform/desktop/FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "foundation/AppIdentity.h"

namespace orvane {

namespace {

const QString notificationService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationInterface = QStringLiteral("org.freedesktop.Notifications");
// The launcher entry and the themed icon are both installed as "orvane-rs".
const QString desktopEntryName = QStringLiteral("orvane-rs");
const QString defaultAction = QStringLiteral("default");

QDBusMessage notificationCall(const QString& method) {
    return QDBusMessage::createMethodCall(notificationService, notificationPath, notificationInterface, method);
}

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    bus_.connect(notificationService, notificationPath, notificationInterface, QStringLiteral("NotificationClosed"),
                 this, SLOT(notificationClosed(uint, uint)));
    bus_.connect(notificationService, notificationPath, notificationInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
}

// A reply of any content counts as allowed, since only the presence of a service is tested. An
// error or a timeout gives denied.
OrvaneNotificationPermission FreedesktopNotifier::availability() {
    if (!bus_.isConnected()) {
        return OrvaneNotificationPermission::denied;
    }
    const auto reply =
        bus_.call(notificationCall(QStringLiteral("GetServerInformation")), QDBus::Block, answerTimeoutMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage ? OrvaneNotificationPermission::allowed
                                                      : OrvaneNotificationPermission::denied;
}

void FreedesktopNotifier::checkAvailability(std::function<void(OrvaneNotificationPermission)> answered) {
    // Without a session bus no call would ever answer.
    if (!bus_.isConnected()) {
        // Queued, so that `answered` runs after this function has returned, just as it does when a
        // real reply arrives. With `this` as context, the call is dropped if the notifier is
        // destroyed first.
        QMetaObject::invokeMethod(
            this, [answered = std::move(answered)] { answered(OrvaneNotificationPermission::denied); },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(notificationCall(QStringLiteral("GetServerInformation")), answerTimeoutMilliseconds), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [answered = std::move(answered)](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            answered(call->isError() ? OrvaneNotificationPermission::denied : OrvaneNotificationPermission::allowed);
        });
}

void FreedesktopNotifier::show(const DesktopNotification& notification, std::optional<Handle> replaces, Shown shown) {
    if (capabilities_) {
        sendNotify(notification, replaces, std::move(shown));
        return;
    }
    // Whether the body may be escaped is asked once, before the first notice.
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(notificationCall(QStringLiteral("GetCapabilities")), answerTimeoutMilliseconds), this);
    // The notice and its callback are copied or moved into the lambda because the caller's
    // references may be gone when the reply arrives. Further shows made before that reply each
    // send their own query.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification, replaces, shown = std::move(shown)](QDBusPendingCallWatcher* call) mutable {
                call->deleteLater();
                QDBusPendingReply<QStringList> reply = *call;
                // After an error the capabilities stay unset: this notice still goes out, with its
                // body as written, and the next show() asks again.
                if (!reply.isError()) {
                    capabilities_ = reply.value();
                }
                sendNotify(notification, replaces, std::move(shown));
            });
}

void FreedesktopNotifier::sendNotify(const DesktopNotification& notification, std::optional<Handle> replaces,
                                     Shown shown) {
    auto body = QString::fromStdString(notification.body);
    if (capabilities_ && capabilities_->contains(QStringLiteral("body-markup"))) {
        body = escapedBody(body);
    }
    // Zero asks the service for a new notification. If handle 7 was already closed, it has left
    // `ours_`, so a request to replace 7 is sent as 0 and appears afresh.
    const Handle replacing = replaces && ours_.contains(*replaces) ? *replaces : 0;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopEntryName);
    hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    auto call = notificationCall(QStringLiteral("Notify"));
    // The order and the D-Bus types are fixed by the Notify method, hence the cast to uint.
    // Actions go in pairs of key and label, so the two strings make one action. The final -1
    // leaves the display time to the service.
    call << QString::fromUtf8(kAppDisplayName) << static_cast<uint>(replacing) << desktopEntryName
         << QString::fromStdString(notification.title) << body
         << QStringList{defaultAction, QString::fromUtf8(kAppDisplayName)} << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, answerTimeoutMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, shown = std::move(shown)](QDBusPendingCallWatcher* pending) {
                pending->deleteLater();
                QDBusPendingReply<uint> reply = *pending;
                if (reply.isError()) {
                    if (shown) {
                        shown(std::nullopt);
                    }
                    return;
                }
                // Recorded before the callback runs, so that `shown` can already close or replace
                // this handle.
                ours_.insert(reply.value());
                if (shown) {
                    shown(reply.value());
                }
            });
}

void FreedesktopNotifier::close(Handle handle) {
    // Forgotten before the request is sent, so the NotificationClosed signal that answers it no
    // longer matches and `onClosed` stays quiet for closes made here.
    ours_.erase(handle);
    auto call = notificationCall(QStringLiteral("CloseNotification"));
    call << static_cast<uint>(handle);
    bus_.asyncCall(call, answerTimeoutMilliseconds);
}

QString FreedesktopNotifier::escapedBody(const QString& body) {
    QString escaped;
    escaped.reserve(body.size());
    // One pass over the source, so the "&" of an entity just written is not escaped again: "1 < 2"
    // becomes "1 &lt; 2".
    for (const QChar c : body) {
        if (c == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (c == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (c == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void FreedesktopNotifier::notificationClosed(uint id, uint) {
    // Other applications' notifications close on the same bus.
    if (ours_.erase(id) > 0 && onClosed) {
        onClosed(id);
    }
}

void FreedesktopNotifier::actionInvoked(uint id, const QString& action) {
    if (action == defaultAction && ours_.contains(id) && onActivated) {
        onActivated();
    }
}

}  // namespace orvane
