#pragma once

namespace orvane {

enum class ShellLayoutKind { wide, compact };

// The main window's geometry: a sidebar column and a top bar from 760
// points of content width on, a one-line header below that.
struct ShellLayout {
    static constexpr double wideMinimumWidth = 760;
    static constexpr double sidebarWidth = 204;
    static constexpr double timberDividerWidth = 10;
    static constexpr double sidebarOuterInset = 4;
    static constexpr double sidebarCornerRadius = 28;
    static constexpr double sidebarPanelWidth = sidebarWidth + timberDividerWidth;
    static constexpr double sidebarColumnWidth = sidebarPanelWidth + 2 * sidebarOuterInset;
    static constexpr double headerHeight = 52;
    static constexpr double topBarHeight = headerHeight + 16;

    static constexpr int defaultWindowWidth = 1280;
    static constexpr int defaultWindowHeight = 800;
    static constexpr int minimumWindowWidth = 360;
    static constexpr int minimumWindowHeight = 640;

    static ShellLayoutKind forWidth(double contentWidth) {
        return contentWidth >= wideMinimumWidth ? ShellLayoutKind::wide : ShellLayoutKind::compact;
    }
};

}  // namespace orvane
