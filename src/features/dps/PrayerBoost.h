#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// An offensive prayer: multipliers of the boosted levels and, for magic, a damage bonus.
// It has no scope: the engine applies it to whatever style is calculated.
struct PrayerBoost {
    std::string name;
    double accuracyMultiplier = 1.0;
    double strengthMultiplier = 1.0;
    std::int64_t magicDamagePercent = 0;

    static PrayerBoost none() { return {"None", 1.0, 1.0, 0}; }
    static PrayerBoost chivalry() { return {"Chivalry", 1.15, 1.18, 0}; }
    static PrayerBoost piety() { return {"Piety", 1.2, 1.23, 0}; }
    static PrayerBoost eagleEye() { return {"Eagle Eye", 1.15, 1.15, 0}; }
    static PrayerBoost deadeye() { return {"Deadeye", 1.18, 1.18, 0}; }
    static PrayerBoost rigour() { return {"Rigour", 1.2, 1.23, 0}; }
    static PrayerBoost mysticMight() { return {"Mystic Might", 1.15, 1.0, 2}; }
    static PrayerBoost mysticVigour() { return {"Mystic Vigour", 1.18, 1.0, 3}; }
    static PrayerBoost augury() { return {"Augury", 1.25, 1.0, 4}; }
    static std::vector<PrayerBoost> allPresets() {
        return {none(), chivalry(), piety(), eagleEye(), deadeye(), rigour(), mysticMight(), mysticVigour(), augury()};
    }

    friend bool operator==(const PrayerBoost&, const PrayerBoost&) = default;
};

}  // namespace orvane
