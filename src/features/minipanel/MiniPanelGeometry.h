#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class UserDefaults;

// A rectangle in desktop coordinates, origin at the top left, y downwards.
struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where the mini panel opens: its saved content size and frame origin, read
// once when the panel is made and written after each move or resize.
class MiniPanelGeometry {
public:
    static constexpr std::string_view widthKey = "orvane.miniPanel.width";
    static constexpr std::string_view heightKey = "orvane.miniPanel.height";
    static constexpr std::string_view xKey = "orvane.miniPanel.x";
    static constexpr std::string_view yKey = "orvane.miniPanel.y";
    static constexpr double defaultWidth = 320;
    static constexpr double defaultHeight = 480;
    static constexpr double edgeInset = 24;

    // The saved values; a value that is no number counts as absent.
    struct Saved {
        std::optional<double> width;
        std::optional<double> height;
        std::optional<double> x;
        std::optional<double> y;
    };
    static Saved read(const UserDefaults& defaults);
    static void write(UserDefaults& defaults, const ScreenRect& frame);

    // The content frame to open with. `screens` are the usable areas of every
    // screen, the primary first. Without a full saved origin the panel sits
    // 24 points in from the primary screen's right edge, centred vertically;
    // a saved frame that is not wholly on one screen is moved onto the screen
    // it overlaps most (or the nearest), shrunk to fit when larger.
    static ScreenRect initialFrame(const Saved& saved, const std::vector<ScreenRect>& screens);
    static ScreenRect clampedOntoScreens(const ScreenRect& frame, const std::vector<ScreenRect>& screens);
};

}  // namespace orvane
