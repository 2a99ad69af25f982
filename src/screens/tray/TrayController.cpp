/*
 * Keeps a tray icon, its tooltip and its menu in step with a model by polling it. Nothing is shown
 * by this class until attach supplies the model and starts the timer. Each tick compares the
 * setting with the last one acted on, then either refreshes the content or shows or hides the
 * item. Menu choices come back as positions, which are looked up in the menu last sent and turned
 * into signals for the owner.
 */
#include "screens/tray/TrayController.h"

#include <QTimer>

#include <chrono>

#include "features/tray/TrayModel.h"
#include "platform/desktop/QtSystemTray.h"

namespace orvane {

namespace {

// Gives exactly one line per entry, separators included and in the same order, because choose uses
// a line's position as an index into the entries.
std::vector<SystemTrayMenuLine> menuLines(const TrayMenuModel& model) {
    std::vector<SystemTrayMenuLine> lines;
    lines.reserve(model.entries.size());
    for (const auto& entry : model.entries) {
        lines.push_back({.title = entry.title,
                         .kind = static_cast<int>(entry.kind),
                         .isSeparator = entry.kind == TrayMenuEntry::Kind::separator,
                         .isEnabled = entry.isEnabled()});
    }
    return lines;
}

}  // namespace

// tray_ refers to the object desktopTray_ owns, so the header must keep desktopTray_ declared
// first: members are initialised in declaration order.
TrayController::TrayController(QObject* parent)
    : QObject(parent),
      clock_([] { return std::chrono::system_clock::now(); }),
      desktopTray_(std::make_unique<QtSystemTray>()),
      tray_(*desktopTray_) {
    followChoices();
}

TrayController::TrayController(SystemTray& tray, QObject* parent)
    : QObject(parent), clock_([] { return std::chrono::system_clock::now(); }), tray_(tray) {
    followChoices();
}

void TrayController::setClock(Clock clock) { clock_ = std::move(clock); }

void TrayController::setMiniPanelVisible(bool visible) {
    // Before attach this only stores the flag, since tick returns without a model; the first
    // refresh then picks it up.
    miniPanelVisible_ = visible;
    tick();
}

void TrayController::followChoices() {
    chosen_ = tray_.lineChosen.connect([this](const std::size_t& position) { choose(position); });
}

TrayController::~TrayController() = default;

bool TrayController::isTrayAvailable() const { return tray_.isAvailable(); }

bool TrayController::isIconShown() const { return tray_.isShown(); }

QMenu* TrayController::menu() const { return desktopTray_ ? desktopTray_->menu() : nullptr; }

void TrayController::attach(TrayModel& model) {
    model_ = &model;
    enabled_ = model.isMenuBarExtraEnabled();
    rebuild();
    // Attaching again replaces the timer, so there is one tick a second and not two. On the first
    // call the pointer is null and delete does nothing.
    delete timer_;
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_->start();
}

void TrayController::tick() {
    if (!model_) {
        return;
    }
    if (model_->isMenuBarExtraEnabled() == enabled_) {
        refresh();
    } else {
        // Set before rebuild, which reads enabled_ to choose between hiding and showing.
        enabled_ = model_->isMenuBarExtraEnabled();
        rebuild();
    }
}

void TrayController::rebuild() {
    if (!enabled_) {
        tray_.hide();
        return;
    }
    // Without a tray the menu is still kept current, but nothing is shown.
    tray_.show();
    refresh();
}

void TrayController::refresh() {
    // While the setting is off nothing is recomputed, so current_ keeps the last menu made.
    if (!model_ || !enabled_) {
        return;
    }
    auto next = TrayMenuModel::make(model_->activeGrowTimers(), model_->dueRoutines(), miniPanelVisible_, clock_());
    tray_.setSymbol(next.systemImage);
    tray_.setToolTip(next.title);
    tray_.setMenu(menuLines(next));
    // Stored only after the tray has the same menu, so positions and entries match again when the
    // next choice arrives.
    current_ = std::move(next);
}

void TrayController::choose(std::size_t position) {
    // A position past the end, as with an empty menu before the first refresh, is ignored.
    if (position >= current_.entries.size()) {
        return;
    }
    switch (current_.entries[position].kind) {
        case TrayMenuEntry::Kind::toggleMiniPanel:
            Q_EMIT miniPanelToggleRequested();
            refresh();
            break;
        case TrayMenuEntry::Kind::openMainWindow:
            Q_EMIT mainWindowRequested();
            break;
        case TrayMenuEntry::Kind::quit:
            Q_EMIT quitRequested();
            break;
        case TrayMenuEntry::Kind::info:
        case TrayMenuEntry::Kind::separator:
            break;
    }
}

}  // namespace orvane
