#pragma once

#include <algorithm>

namespace orvane {

enum class ShellLayoutKind { wide, compact };

struct ShellWindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ShellWindowSize&, const ShellWindowSize&) = default;
};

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

    // Room kept inside the screen's free area for the desktop's window frame and title bar.
    static constexpr int frameAllowanceWidth = 16;
    static constexpr int frameAllowanceHeight = 40;

    // The first window size and the smallest one, in points, on a screen
    // whose free area (panels left out) is the given size: the defaults where
    // they fit, else the free area less the frame. A large scale factor makes
    // a 1440 × 900 screen 720 × 450 points, below even the minimum. An unknown
    // area (zero or less) keeps the defaults.
    static constexpr ShellWindowSize firstWindowSize(int availableWidth, int availableHeight) {
        return {fitted(defaultWindowWidth, availableWidth - frameAllowanceWidth),
                fitted(defaultWindowHeight, availableHeight - frameAllowanceHeight)};
    }
    static constexpr ShellWindowSize minimumWindowSize(int availableWidth, int availableHeight) {
        return {fitted(minimumWindowWidth, availableWidth - frameAllowanceWidth),
                fitted(minimumWindowHeight, availableHeight - frameAllowanceHeight)};
    }

    static ShellLayoutKind forWidth(double contentWidth) {
        return contentWidth >= wideMinimumWidth ? ShellLayoutKind::wide : ShellLayoutKind::compact;
    }

private:
    static constexpr int fitted(int wanted, int room) { return room > 0 ? std::min(wanted, room) : wanted; }
};

}  // namespace orvane
