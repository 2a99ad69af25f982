/*
 * Switches off the web engine's sandbox for root through an environment variable, which must
 * happen before the engine starts; a value already set is kept.
 */
#include "platform/desktop/WebEngineSandbox.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include "foundation/AppLog.h"

namespace orvane {

void WebEngineSandbox::prepare() {
    if (!mustBeOff(static_cast<unsigned>(geteuid())) || qEnvironmentVariableIsSet(switchVariable)) {
        return;
    }
    qputenv(switchVariable, QByteArray("1"));
    AppLog::warning("web", "Running as root: the web engine's sandbox is switched off for the wiki and Jad pages.");
}

}  // namespace orvane
