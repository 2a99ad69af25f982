#include "app/ApplicationWindow.h"

#include <malloc.h>

#include <QAction>
#include <QCoreApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/RootView.h"
#include "features/shell/ShellLayout.h"
#include "features/shell/ShellModel.h"
#include "features/shell/TestHostDetection.h"
#include "foundation/AppIdentity.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

Task<void> launch(ShellModel& model) {
    auto bootstrap = model.bootstrap();
    co_await bootstrap;
    // Start-up reads the content pack and the player's history through
    // buffers it has freed by now; the C library keeps such pages for reuse
    // unless asked to give them back, and the window then idles for hours.
    malloc_trim(0);
}

}  // namespace

ApplicationWindow::ApplicationWindow(ShellModel& model, RootDestination initialSelection, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("main-window"));
    setWindowTitle(QString::fromUtf8(kAppDisplayName));
    // Sized to the screen it opens on: at a large scale factor the defaults
    // would be taller than the screen and could not be made to fit.
    const QRect available = screen() != nullptr ? screen()->availableGeometry() : QRect();
    const auto first = ShellLayout::firstWindowSize(available.width(), available.height());
    const auto smallest = ShellLayout::minimumWindowSize(available.width(), available.height());
    resize(first.width, first.height);
    setMinimumSize(smallest.width, smallest.height);
    // The main window is always dark, whatever the desktop's appearance.
    OrvaneTheme::applyScheme(this, true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (TestHostDetection::isRunningTests()) {
        auto* placeholder = new QWidget(this);
        placeholder->setObjectName(QStringLiteral("test-host-placeholder"));
        placeholder->setFixedSize(1, 1);
        placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(placeholder, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        rootView_ = new RootView(model, initialSelection, this);
        layout->addWidget(rootView_);
    }

    // The window's commands exist in every case; only the content differs.
    auto* palette = new QAction(tr("Command Palette"), this);
    palette->setObjectName(QStringLiteral("command-palette-command"));
    palette->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    palette->setShortcutContext(Qt::WindowShortcut);
    // It sets the flag and never toggles it: the palette closes itself.
    connect(palette, &QAction::triggered, this, [this] { model_.isCommandPalettePresented().set(true); });
    addAction(palette);

    // Inside the window the same key works where no global grab exists
    // (Wayland); on X11 the grab consumes it first, so it never toggles twice.
    auto* miniPanel = new QAction(tr("Toggle Mini Panel"), this);
    miniPanel->setObjectName(QStringLiteral("toggle-mini-panel-command"));
    miniPanel->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    miniPanel->setShortcutContext(Qt::WindowShortcut);
    connect(miniPanel, &QAction::triggered, this, [this] {
        if (rootView_ != nullptr) {
            rootView_->toggleMiniPanel();
        }
    });
    addAction(miniPanel);

    // The narrow layout has no sidebar footer: Settings is a key away everywhere.
    auto* settings = new QAction(tr("Settings"), this);
    settings->setObjectName(QStringLiteral("open-settings-command"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setShortcutContext(Qt::WindowShortcut);
    connect(settings, &QAction::triggered, this, [this] {
        if (rootView_ != nullptr) {
            rootView_->setSelection(RootDestination::settings);
        }
    });
    addAction(settings);

    // Closing the window may leave the tray and the mini panel running; this ends the run.
    auto* quit = new QAction(tr("Quit"), this);
    quit->setObjectName(QStringLiteral("quit-command"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::quit(); });
    addAction(quit);
}

void ApplicationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (rootView_ != nullptr) {
        runLaunchTask();
    }
}

void ApplicationWindow::runLaunchTask() {
    // Every showing runs the launch task; the model starts only once.
    if (bootstrapStarted_) {
        return;
    }
    bootstrapStarted_ = true;
    startDetached(launch(model_));
}

}  // namespace orvane
