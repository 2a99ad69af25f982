#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "platform/SystemTrayMenuLine.h"

namespace orvane {

// The application's item in the desktop's tray: an icon with a tooltip and
// a menu. Where the desktop has no tray the item is never shown, and nothing
// fails.
class SystemTray {
public:
    virtual ~SystemTray() = default;

    // Whether the desktop offers a tray at all.
    virtual bool isAvailable() const = 0;
    // Shows the item where there is a tray; hides it and lets it go.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;

    // The icon, by a symbol name of the interface kit.
    virtual void setSymbol(const std::string& symbol) = 0;
    virtual void setToolTip(const std::string& text) = 0;
    // The menu's lines, kept while the item is hidden. Titles are shown as written.
    virtual void setMenu(const std::vector<SystemTrayMenuLine>& lines) = 0;

    // A menu line was chosen, by its position.
    Signal<std::size_t> lineChosen;
};

}  // namespace orvane
