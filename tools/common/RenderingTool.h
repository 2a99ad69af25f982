#pragma once

#include <QApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/CommandLineUsage.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

// The shared start of the tools that draw screens into PNG files: reads
// `--out DIR`, uses the offscreen platform unless one is chosen, and runs
// `render` inside an application with the kit's style and no animations, so
// every rendering shows its widgets at rest. Exit 2 on bad arguments, 1 when
// the folder cannot be made, else what `render` returns.
inline int runRenderingTool(int argc, char** argv, const char* toolName,
                            const std::function<int(const QDir& out)>& render) {
    const CommandLineUsage usage(std::string("Usage: ") + toolName +
                                 " --out DIR\n\nWrites its PNG renderings into DIR (made when missing).\n"
                                 "QT_SCALE_FACTOR=2 renders at twice the scale.\n");
    QString out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = QString::fromLocal8Bit(argv[++i]);
        } else if (CommandLineUsage::asksForHelp(argument)) {
            return usage.showHelp();
        } else {
            return usage.refuse("Unknown option: " + std::string(argument));
        }
    }
    if (out.isEmpty()) {
        return usage.refuse("--out DIR is required");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new CompactScrollerStyle);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    OrvaneTheme::applyApplicationScheme(true);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    return render(QDir(out));
}

}  // namespace orvane
