#include "jadweb/JadRuntimeFolderRule.h"

#include <QFileInfo>

namespace orvane {

JadRuntimeFolderRule::JadRuntimeFolderRule(const QString& runtimeFolder)
    : canonicalRoot_(runtimeFolder.isEmpty() ? QString() : QFileInfo(runtimeFolder).canonicalFilePath()) {}

bool JadRuntimeFolderRule::allows(const QUrl& url) const {
    if (url.scheme() == QLatin1String("about")) {
        return true;
    }
    if (canonicalRoot_.isEmpty() || !url.isLocalFile() || !url.host().isEmpty()) {
        return false;
    }
    // Canonical, so neither ".." nor a link inside the folder leads out of it;
    // a file that does not exist has no canonical path and is refused.
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !path.isEmpty() && (path == canonicalRoot_ || path.startsWith(canonicalRoot_ + QLatin1Char('/')));
}

}  // namespace orvane
