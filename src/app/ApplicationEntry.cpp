#include "app/ApplicationEntry.h"

#include <malloc.h>

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "app/ApplicationWindow.h"
#include "app/GlCompositionAnchor.h"
#include "app/QtMainThreadExecutor.h"
#include "app/RootView.h"
#include "app/SingleInstanceGuard.h"
#include "app/TerminationSignalBridge.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/SoundPlayer.h"
#include "arena/scene/ArenaPerformanceHarnessGate.h"
#include "practice/ArenaPerformanceHarness.h"
#include "practice/PracticeDrillServices.h"
#include "features/shell/TestHostDetection.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/AppIdentity.h"
#include "foundation/AppLog.h"
#include "model/startup/BundledResourceCheck.h"
#include "foundation/AppPaths.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/WorkerThreads.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "platform/desktop/FreedesktopNotifier.h"
#include "platform/desktop/QtWakeTimer.h"
#include "screens/hotkey/GlobalHotKeyMonitor.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainToolTipFilter.h"

namespace orvane {

namespace {

// The performance harness as the window's whole content: no data folder, log
// file, store, listener, tray icon, mini panel or hot key.
int runArenaPerformanceHarness(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppDisplayName));
    QApplication::setDesktopFileName(QStringLiteral("orvane-rs"));
    TerminationSignalBridge termination([] { QApplication::exit(0); });
    QtMainThreadExecutor main;
    ThreadPoolExecutor worker(2);
    ArenaPerformanceHarness harness(main, worker);
    harness.setWindowTitle(QString::fromUtf8(kAppDisplayName));
    harness.show();
    return QApplication::exec();
}

}  // namespace

int ApplicationEntry::run(int argc, char** argv, const Options& options) {
    // Pictures (panel frames, shadows, the window's own buffers) are large
    // blocks that come and go as the window is resized. The C library raises
    // its threshold for mapping a block on its own after the first such block
    // is freed, and from then on keeps freed pictures in the heap for good; a
    // fixed threshold hands each one back to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Asked before anything opens the data folder, so a harness run leaves it untouched.
    if (!TestHostDetection::isRunningTests() && ArenaPerformanceHarnessGate::isRequestedAtLaunch()) {
        return runArenaPerformanceHarness(argc, argv);
    }
    // Only a run over the real stores writes to the data folder; preview and
    // test-host runs log to standard error alone.
    if (DevAppModel::processMode(options.preview) == DevAppModelMode::normal) {
        if (const auto dataFolder = AppPaths::dataDirectory(options.dataDirectory)) {
            AppLog::startFile(*dataFolder / "Logs");
            AppLog::mirrorToStandardError(options.verbose);
        }
    }
    BundledResourceCheck::logMissing();
    // No GL context yet: the first GL view or web page makes the shared one
    // (SharedGlContext), so a run that shows neither never loads the GL driver.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppDisplayName));
    // No display name: the desktop would append " — Orvane RS" to every window
    // title, the mini panel's included. The main window's title is the name already.
    QApplication::setDesktopFileName(QStringLiteral("orvane-rs"));
    QApplication::setStyle(new CompactScrollerStyle);
    OrvaneTheme::applyApplicationScheme(true);
    app.installEventFilter(new PlainToolTipFilter(&app));

    // One instance per data folder: a second launch brings the first one forward.
    std::unique_ptr<SingleInstanceGuard> instance;
    const auto dataFolder = options.preview ? std::nullopt : AppPaths::dataDirectory(options.dataDirectory);
    if (dataFolder) {
        instance = std::make_unique<SingleInstanceGuard>(*dataFolder);
        const auto claim = instance->claim();
        if (claim == SingleInstanceGuard::Claim::heldByAnother) {
            instance->askOwnerToShow(std::chrono::seconds(3));
            return 0;
        }
        if (claim == SingleInstanceGuard::Claim::cannotCreate) {
            const auto message = SingleInstanceGuard::cannotUseFolderMessage(*dataFolder, instance->failureReason());
            AppLog::error("Startup", message);
            if (!AppLog::isMirroringToStandardError()) {
                std::fprintf(stderr, "%s\n", message.c_str());
            }
            QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kAppDisplayName),
                            QStringLiteral("The data folder cannot be used"), QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.setInformativeText(QString::fromStdString(message));
            box.exec();
            return 1;
        }
        instance->listenForShowRequests();
    }
    // A logout's SIGTERM or a Ctrl+C ends the run like closing the window:
    // the event loop returns and everything below shuts down in order.
    // exit() rather than quit(): a sheet that refuses to close must not keep the run alive.
    TerminationSignalBridge termination([] { QApplication::exit(0); });

    // The model's state changes on the GUI thread; store and content reads run on the workers.
    QtMainThreadExecutor main;
    ThreadPoolExecutor worker(kApplicationWorkerThreads);
    // Notifications reach the desktop only from a run over the real stores;
    // previews and the test host show none.
    const auto mode = DevAppModel::processMode(options.preview);
    std::shared_ptr<FreedesktopNotifier> desktopNotifier;
    std::optional<DevAppModelCollaborators::DesktopNotifications> desktopNotifications;
    if (mode == DevAppModelMode::normal) {
        desktopNotifier = std::make_shared<FreedesktopNotifier>();
        desktopNotifications = DevAppModelCollaborators::DesktopNotifications{
            .notifier = desktopNotifier, .wakeTimer = std::make_shared<QtWakeTimer>()};
    }
    DevAppModel appModel(
        mode, DevAppModelCollaborators::production(main, worker, options.dataDirectory, desktopNotifications));
    // The model's preferences: two instances over one file would each write
    // back their own copy and lose the other's changes.
    auto& defaults = *appModel.userDefaults();
    DevAppShellModel model(appModel, &defaults);
    model.setWorkerExecutors(worker, main);
    // Drills opened from the practice hub tick on Qt timers and play the cue sounds.
    auto drillClock = std::make_shared<AwakeMonotonicClock>();
    appModel.practiceTrainersModel().setSessionServices(
        {drillClock, [drillClock] { return std::make_unique<QtDrillTickTimer>(*drillClock); },
         std::make_shared<SoundPlayer>()});
    // Real drills need the arena's GL viewport and the Jad page; made once, lent to each drill.
    PracticeDrillServices drills(appModel, defaults, main, worker);
    ApplicationWindow window(model,
                             initialRootDestination(defaults.stringValue(ToolsSectionChoice::backgroundPracticeKey)));
    if (auto* root = window.rootView()) {
        root->setPracticeServices({.drillScreen = drills.drillScreenFactory(),
                                   .keyBindingsEditor = drills.keyBindingsEditorFactory(),
                                   .clock = {},
                                   .makeTimer = {},
                                   .audio = {}});
        GlobalHotKeyMonitor::install([root] { root->toggleMiniPanel(); });
    }
    if (instance) {
        QObject::connect(instance.get(), &SingleInstanceGuard::showRequested, &window, [&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        });
    }
    if (desktopNotifier) {
        desktopNotifier->onActivated = [&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        };
    }
    GlCompositionAnchor::install(window, defaults, QGuiApplication::platformName());
    window.show();
    const int status = QApplication::exec();
    if (desktopNotifier) {
        desktopNotifier->onActivated = nullptr;
    }
    return status;
}

}  // namespace orvane
