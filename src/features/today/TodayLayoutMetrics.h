#pragma once

namespace orvane {

// The sizes of the Today dashboard, from the page's height and the grid's width.
struct TodayLayoutMetrics {
    // The page width from which the three-column arrangement shows.
    static constexpr double wideBreakpoint = 1000;

    double panelSpacing = 12;
    double sectionSpacing = 12;
    // The three-column grid's height, never below 280.
    double panelHeight = 280;
    // The recent-progress strip's height, 88 to 110.
    double stripHeight = 88;

    // The widths of the starter column and of each side column.
    struct Columns {
        double left = 0;
        double side = 0;
    };
    // The heights of the two panels stacked in a side column.
    struct Stack {
        double top = 0;
        double bottom = 0;
    };

    static TodayLayoutMetrics forPageHeight(double height);
    static bool isWide(double pageWidth) { return pageWidth >= wideBreakpoint; }
    // The starter column takes 0.328 of what the two gaps leave, the side columns half the rest each.
    static Columns columns(double gridWidth, double spacing);
    // The top panel takes 0.56 of what the gap leaves.
    static Stack stack(double panelHeight, double spacing);
    // The same split, but neither panel below the height its content needs:
    // a short window would otherwise squeeze rows and buttons into each
    // other. The column then grows past `panelHeight` (the page scrolls).
    static Stack stack(double panelHeight, double spacing, double topMinimum, double bottomMinimum);
};

}  // namespace orvane
