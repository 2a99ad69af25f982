#pragma once

#include <QWidget>

#include <functional>

#include "features/tools/ToolsSection.h"
#include "foundation/Signal.h"

namespace orvane {

class ToolsTabBar;
class UserDefaults;

// The Tools destination: the tab bar over the current tool's screen. The
// current tool is the stored "orvane.tools.section"; a write from anywhere
// switches the screen.
class ToolsTabView : public QWidget {
    Q_OBJECT
public:
    // Makes a tool's screen, or returns nullptr for a tool not built yet,
    // which then shows an empty state.
    using ToolFactory = std::function<QWidget*(ToolsSection section, QWidget* parent)>;

    ToolsTabView(UserDefaults& defaults, ToolFactory factory, QWidget* parent = nullptr);

    ToolsSection section() const { return shown_; }
    QWidget* toolScreen() const { return screen_; }
    ToolsTabBar* tabBar() const { return bar_; }

private:
    void refresh();

    UserDefaults& defaults_;
    ToolFactory factory_;
    ToolsTabBar* bar_ = nullptr;
    QWidget* host_ = nullptr;
    QWidget* screen_ = nullptr;
    ToolsSection shown_ = ToolsSection::moneyMaking;
    bool hasScreen_ = false;
    SignalConnection defaultsChanged_;
};

}  // namespace orvane
