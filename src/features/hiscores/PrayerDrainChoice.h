#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A prayer the drain tool can switch on, with the drain it adds per tick.
struct PrayerDrainChoice {
    std::string id;
    std::string name;
    std::int64_t drainEffect = 0;
    std::int64_t levelRequired = 0;

    friend bool operator==(const PrayerDrainChoice&, const PrayerDrainChoice&) = default;

    // The twelve prayers the tool offers, by ascending level.
    static const std::vector<PrayerDrainChoice>& catalog();
};

}  // namespace orvane

template <>
struct std::hash<orvane::PrayerDrainChoice> {
    std::size_t operator()(const orvane::PrayerDrainChoice& choice) const noexcept;
};
