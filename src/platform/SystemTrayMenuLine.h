#pragma once

#include <string>

namespace orvane {

// One line of the tray item's menu. `kind` is the caller's: a line keeps its
// menu entry while the kinds of all lines stay the same.
struct SystemTrayMenuLine {
    std::string title;
    int kind = 0;
    bool isSeparator = false;
    bool isEnabled = true;

    friend bool operator==(const SystemTrayMenuLine&, const SystemTrayMenuLine&) = default;
};

}  // namespace orvane
