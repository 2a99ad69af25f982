/*
 * Turns a boolean desktop setting, read over the D-Bus session bus, into the reduce-motion flag.
 * The constructor subscribes to changes and sends one asynchronous read; the reply and later
 * signals both end in apply(), which unwraps the value and stores its inverse. Both arrive through
 * the event loop, so the flag keeps its default until one of them is handled.
 */
#include "arena/PortalReduceMotionSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace orvane {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrapPortalValue(QVariant value) {
    // Each pass peels one wrapper, so the depth need not be known; a value that is not wrapped
    // comes back unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

PortalReduceMotionSource::PortalReduceMotionSource(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus neither the signal nor the read can work, so the flag stays false.
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before the read is sent, so a change made while the reply is pending is not
    // missed.
    bus.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, QStringLiteral("Read"));
    read << interfaceGroup << animationsKey;
    // After 2000 ms without an answer the call finishes with an error. The watcher is a child of
    // this object, so its callback cannot run once this object is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or no such setting: motion stays as it is.
        if (!reply.isError()) {
            apply(reply.value().variant());
        }
        call->deleteLater();
    });
}

void PortalReduceMotionSource::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // The subscription names no particular setting, so changes to others arrive here too and are
    // dropped.
    if (group == interfaceGroup && key == animationsKey) {
        apply(value.variant());
    }
}

void PortalReduceMotionSource::apply(const QVariant& enableAnimations) {
    const QVariant value = unwrapPortalValue(enableAnimations);
    // A value of another type leaves the flag as it was.
    if (value.metaType().id() == QMetaType::Bool) {
        reduceMotion_ = !value.toBool();
    }
}

}  // namespace orvane
