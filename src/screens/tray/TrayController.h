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
    using Clock = std::function<Instant()>;

    // Over the desktop's tray.
    explicit TrayController(QObject* parent = nullptr);
    // Over a given tray, which must outlive the controller.
    explicit TrayController(SystemTray& tray, QObject* parent = nullptr);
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

    // The clock of the countdown; tests fix it.
    void setClock(Clock clock);
    // Whether the mini panel shows, for the show/hide line; ticks at once.
    void setMiniPanelVisible(bool visible);

Q_SIGNALS:
    void miniPanelToggleRequested();
    void mainWindowRequested();
    void quitRequested();

private:
    void rebuild();
    void refresh();
    void followChoices();
    void choose(std::size_t position);

    Clock clock_;
    bool miniPanelVisible_ = false;
    std::unique_ptr<QtSystemTray> desktopTray_;
    SystemTray& tray_;
    SignalConnection chosen_;
    TrayModel* model_ = nullptr;
    QTimer* timer_ = nullptr;
    TrayMenuModel current_;
    bool enabled_ = true;
};

}  // namespace orvane
