#pragma once

namespace orvane {

// An XP drop's life in drill ticks and how far it climbs, in native sprite pixels.
struct XPDropTiming {
    double lifetimeTicks = 0.0;
    double riseNativePixels = 0.0;

    friend bool operator==(const XPDropTiming&, const XPDropTiming&) = default;
};

}  // namespace orvane
