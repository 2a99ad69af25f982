/*
 * Hands a link to the desktop's default program, parsing it strictly so a malformed one fails, and
 * logs any failure.
 */
#include "platform/desktop/QtExternalOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "foundation/AppLog.h"

namespace orvane {

void QtExternalOpener::open(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode))) {
        AppLog::warning("desktop", "The desktop found no program to open a link");
    }
}

}  // namespace orvane
