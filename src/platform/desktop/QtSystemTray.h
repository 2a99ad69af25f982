#pragma once

#include <QObject>

#include <memory>

#include "platform/SystemTray.h"

class QMenu;
class QSystemTrayIcon;

namespace orvane {

// The tray item through QSystemTrayIcon (a StatusNotifierItem or the X11
// tray, whichever the desktop offers). One menu is kept for the item's life
// and updated in place; the icon exists only while shown.
class QtSystemTray final : public QObject, public SystemTray {
public:
    explicit QtSystemTray(QObject* parent = nullptr);
    ~QtSystemTray() override;

    bool isAvailable() const override;
    void show() override;
    void hide() override;
    bool isShown() const override;
    void setSymbol(const std::string& symbol) override;
    void setToolTip(const std::string& text) override;
    void setMenu(const std::vector<SystemTrayMenuLine>& lines) override;

    QMenu* menu() const { return menu_.get(); }

private:
    void paintIcon();

    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    std::string symbol_;
    std::string toolTip_;
};

}  // namespace orvane
