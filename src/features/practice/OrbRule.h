#pragma once

#include <cstdint>

namespace orvane {

enum class OrbNumberColor { green, yellow, red };

// What one status orb shows: its value held to 0 .. maximum (never below 1),
// how full it is and the colour of its number.
struct OrbReading {
    std::int64_t value = 0;
    std::int64_t maximum = 1;

    double fraction() const { return static_cast<double>(value) / static_cast<double>(maximum); }
    // Green above half, yellow above a quarter, red at a quarter or less.
    OrbNumberColor color() const;
    // The part of a drawn orb of `height` covered from the top by the drain shade.
    double coverHeight(double height) const;
    friend bool operator==(const OrbReading&, const OrbReading&) = default;
};

struct OrbRule {
    static OrbReading reading(std::int64_t current, std::int64_t maximum);
    // Run energy and special attack: a per-cent value against 100.
    static OrbReading percent(std::int64_t value) { return reading(value, 100); }
};

}  // namespace orvane
