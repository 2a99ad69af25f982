/*
 * Loads and stores the mini panel's frame and works out where it opens on the screens present now.
 * Reading drops unusable values one by one, and the initial frame fills the gaps with defaults. A
 * saved origin then goes through clamping, since the screens may differ from those in use when it
 * was written.
 */
#include "features/minipanel/MiniPanelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/UserDefaults.h"

namespace orvane {

namespace {

std::optional<double> finite(std::optional<double> value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// A zero or negative size counts as absent, so the default size applies instead of an invisible
// panel.
std::optional<double> positive(std::optional<double> value) { return value && *value > 0 ? value : std::nullopt; }

double overlapArea(const ScreenRect& a, const ScreenRect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Both extents must be tested before multiplying: for rectangles apart on both axes they are
    // both negative, and their product would look like a real overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

double distanceToCentre(const ScreenRect& screen, const ScreenRect& frame) {
    const double cx = frame.x + frame.width / 2;
    const double cy = frame.y + frame.height / 2;
    // Zero while the centre lies between the screen's left and right edges, otherwise the distance
    // to the nearer edge; the next line does the same vertically.
    const double dx = std::max({screen.x - cx, 0.0, cx - screen.right()});
    const double dy = std::max({screen.y - cy, 0.0, cy - screen.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

MiniPanelGeometry::Saved MiniPanelGeometry::read(const UserDefaults& defaults) {
    return {positive(finite(defaults.doubleValue(widthKey))), positive(finite(defaults.doubleValue(heightKey))),
            finite(defaults.doubleValue(xKey)), finite(defaults.doubleValue(yKey))};
}

void MiniPanelGeometry::write(UserDefaults& defaults, const ScreenRect& frame) {
    defaults.setValue(widthKey, frame.width);
    defaults.setValue(heightKey, frame.height);
    defaults.setValue(xKey, frame.x);
    defaults.setValue(yKey, frame.y);
}

ScreenRect MiniPanelGeometry::initialFrame(const Saved& saved, const std::vector<ScreenRect>& screens) {
    ScreenRect frame{0, 0, saved.width.value_or(defaultWidth), saved.height.value_or(defaultHeight)};
    // One coordinate alone is not enough; the panel then takes the default position, though a
    // saved size is still used.
    if (saved.x && saved.y) {
        frame.x = *saved.x;
        frame.y = *saved.y;
        return clampedOntoScreens(frame, screens);
    }
    if (!screens.empty()) {
        const auto& primary = screens.front();
        // On a 1920 by 1080 primary screen at the origin, the default 320 by 480 panel lands at x
        // 1576 and y 300.
        frame.x = primary.right() - frame.width - edgeInset;
        frame.y = primary.y + primary.height / 2 - frame.height * 0.5;
    }
    return frame;
}

ScreenRect MiniPanelGeometry::clampedOntoScreens(const ScreenRect& frame, const std::vector<ScreenRect>& screens) {
    if (screens.empty()) {
        return frame;
    }
    for (const auto& screen : screens) {
        if (contains(screen, frame)) {
            return frame;
        }
    }
    const ScreenRect* target = nullptr;
    double bestOverlap = 0;
    for (const auto& screen : screens) {
        // The strict comparison keeps the earlier screen on a tie and leaves the target null when
        // nothing overlaps, which starts the nearest-screen search below.
        if (const double area = overlapArea(screen, frame); area > bestOverlap) {
            bestOverlap = area;
            target = &screen;
        }
    }
    if (!target) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& screen : screens) {
            if (const double d = distanceToCentre(screen, frame); d < nearest) {
                nearest = d;
                target = &screen;
            }
        }
    }
    ScreenRect result = frame;
    // The size is cut before the position is clamped, because std::clamp needs its lower bound not
    // to exceed its upper one. A panel 2000 wide on a 1920 screen becomes 1920 wide, and its x can
    // then only be the screen's left edge.
    result.width = std::min(frame.width, target->width);
    result.height = std::min(frame.height, target->height);
    result.x = std::clamp(frame.x, target->x, target->right() - result.width);
    result.y = std::clamp(frame.y, target->y, target->bottom() - result.height);
    return result;
}

}  // namespace orvane
