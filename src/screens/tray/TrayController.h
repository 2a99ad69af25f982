#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "features/tray/TrayMenuModel.h"
#include "foundation/Signal.h"

class QMenu;
class QTimer;

namespace orvane {

class QtSystemTray;
class SystemTray;
class TrayModel;

// The tray item: an icon whose tooltip and first menu line carry the
// countdown to the soonest grow timer, with one menu kept and updated on a
// one-second tick. Where the desktop has no tray nothing is shown.
class TrayController : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> isMiniPanelVisible;
        std::function<void()> toggleMiniPanel;
        std::function<void()> openMainWindow;
        std::function<Instant()> now;
    };

    // Over the desktop's tray.
    explicit TrayController(Hooks hooks, QObject* parent = nullptr);
    // Over a given tray, which must outlive the controller.
    TrayController(Hooks hooks, SystemTray& tray, QObject* parent = nullptr);
    ~TrayController() override;

    // Replaces the model, updates at once and restarts the one-second tick.
    void attach(TrayModel& model);
    // One refresh: follows the setting, then the title and the menu.
    void tick();

    // False where the desktop offers no tray; kept for diagnostics.
    bool isTrayAvailable() const;
    // Whether the item is meant to be shown (the setting, as last acted on).
    bool isEnabled() const { return enabled_; }
    bool isIconShown() const;
    // The desktop tray's menu; none over a given tray.
    QMenu* menu() const;
    const TrayMenuModel& current() const { return current_; }

private:
    void rebuild();
    void refresh();
    void followChoices();
    void choose(std::size_t position);

    Hooks hooks_;
    std::unique_ptr<QtSystemTray> desktopTray_;
    SystemTray& tray_;
    SignalConnection chosen_;
    TrayModel* model_ = nullptr;
    QTimer* timer_ = nullptr;
    TrayMenuModel current_;
    bool enabled_ = true;
};

}  // namespace orvane
