/*
 * Hands the work to the application object as a queued event, so post returns before the work
 * runs, even on the GUI thread.
 */
#include "app/QtMainThreadExecutor.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace orvane {

void QtMainThreadExecutor::post(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace orvane
