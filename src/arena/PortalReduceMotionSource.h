#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include "arena/ReduceMotionSource.h"

namespace orvane {

// Reduce motion from the desktop's settings portal: on when GNOME's
// "enable-animations" is off. Asked once at start without blocking and kept
// current from the portal's change signal; without a portal it stays off.
class PortalReduceMotionSource final : public QObject, public ReduceMotionSource {
    Q_OBJECT
public:
    explicit PortalReduceMotionSource(QObject* parent = nullptr);

    bool reduceMotion() const override { return reduceMotion_; }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void apply(const QVariant& enableAnimations);

    bool reduceMotion_ = false;
};

}  // namespace orvane
