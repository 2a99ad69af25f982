/*
 * Runs an Xvfb process for tests that need an X display. A test calls start() first and reads
 * display() once that has returned true; until then the name is empty. The destructor stops the
 * process.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orvane::testing {

// Starts Xvfb on a display it picks itself and stops it at the end.
class VirtualDisplay {
public:
    bool start(const QString& screen = QStringLiteral("640x480x24")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            return false;
        }
        process_.setProgram(xvfb);
        // With -displayfd 1 the server picks a free display and writes its number to standard
        // output, which QProcess reads below.
        process_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        process_.start();
        if (!process_.waitForStarted(5000)) {
            return false;
        }
        // Xvfb writes the display number once it accepts clients.
        QByteArray number;
        // The number may arrive in pieces, so reading goes on until the newline; a wait that fails
        // or passes ten seconds ends the loop.
        while (!number.contains('\n') && process_.waitForReadyRead(10000)) {
            number += process_.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            return false;
        }
        // Output of "99\n" becomes ":99".
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }
    ~VirtualDisplay() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(5000);
        }
    }
    QString display() const { return display_; }

private:
    QProcess process_;
    QString display_;
};

}  // namespace orvane::testing
