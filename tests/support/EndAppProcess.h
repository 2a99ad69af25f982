#pragma once

#include <QProcess>

namespace orvane::testing {

// Ends a started app as a player's session manager would: asked to quit, it
// closes its single-instance channel, whose socket file would otherwise stay
// behind in the temp folder after every run. Killed only if it does not go.
inline void endAppProcess(QProcess& app) {
    if (app.state() == QProcess::NotRunning) {
        return;
    }
    app.terminate();
    if (!app.waitForFinished(10000)) {
        app.kill();
        app.waitForFinished(10000);
    }
}

}  // namespace orvane::testing
