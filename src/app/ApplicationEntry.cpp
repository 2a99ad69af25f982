#include "app/ApplicationEntry.h"

#include <QApplication>

#include "app/ApplicationWindow.h"
#include "app/QtMainThreadExecutor.h"
#include "app/RootView.h"
#include "screens/hotkey/GlobalHotKeyMonitor.h"
#include "model/DevAppShellModel.h"
#include "foundation/AppIdentity.h"
#include "foundation/AppLog.h"
#include "foundation/AppPaths.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainToolTipFilter.h"

namespace orvane {

int ApplicationEntry::run(int argc, char** argv, const Options& options) {
    // Only a run over the real stores writes to the data folder; preview and
    // test-host runs log to standard error alone.
    if (DevAppModel::processMode(options.preview) == DevAppModelMode::normal) {
        if (const auto dataFolder = AppPaths::dataDirectory(options.dataDirectory)) {
            AppLog::startFile(*dataFolder / "Logs");
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppDisplayName));
    // No display name: the desktop would append " — Orvane RS" to every window
    // title, the mini panel's included. The main window's title is the name already.
    QApplication::setDesktopFileName(QStringLiteral("orvane-rs"));
    QApplication::setStyle(new CompactScrollerStyle);
    OrvaneTheme::applyApplicationScheme(true);
    app.installEventFilter(new PlainToolTipFilter(&app));

    // The model's state changes on the GUI thread; store and content reads run on the workers.
    QtMainThreadExecutor main;
    ThreadPoolExecutor worker(4);
    DevAppModel appModel(DevAppModel::processMode(options.preview),
                         DevAppModelCollaborators::production(main, worker, options.dataDirectory));
    // The model's preferences: two instances over one file would each write
    // back their own copy and lose the other's changes.
    auto& defaults = *appModel.userDefaults();
    DevAppShellModel model(appModel, &defaults);
    ApplicationWindow window(model, initialRootDestination(defaults.stringValue(backgroundPracticeScenarioKey)));
    if (auto* root = window.rootView()) {
        GlobalHotKeyMonitor::install([root] { root->toggleMiniPanel(); });
    }
    window.show();
    return QApplication::exec();
}

}  // namespace orvane
