/*
 * Supplies the fixed list of selectable prayers and a hash that lets a choice serve as a key in
 * unordered containers.
 */
#include "features/hiscores/PrayerDrainChoice.h"

#include <functional>

namespace orvane {

const std::vector<PrayerDrainChoice>& PrayerDrainChoice::catalog() {
    // Built once on the first call and kept until the program ends, so callers may hold the
    // returned reference.
    static const std::vector<PrayerDrainChoice> prayers{
        {"protect-magic", "Protect from Magic", 12, 37},
        {"protect-missiles", "Protect from Missiles", 12, 40},
        {"protect-melee", "Protect from Melee", 12, 43},
        {"eagle-eye", "Eagle Eye", 12, 44},
        {"mystic-might", "Mystic Might", 12, 45},
        {"preserve", "Preserve", 2, 55},
        {"chivalry", "Chivalry", 24, 60},
        {"deadeye", "Deadeye", 12, 62},
        {"mystic-vigour", "Mystic Vigour", 12, 63},
        {"piety", "Piety", 24, 70},
        {"rigour", "Rigour", 24, 74},
        {"augury", "Augury", 24, 77},
    };
    return prayers;
}

}  // namespace orvane

std::size_t std::hash<orvane::PrayerDrainChoice>::operator()(const orvane::PrayerDrainChoice& choice) const noexcept {
    // Covers the same four fields that the defaulted equality compares, so equal choices hash
    // alike. A field that equality ignores must stay out of this hash.
    std::size_t seed = std::hash<std::string>{}(choice.id);
    const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::string>{}(choice.name));
    mix(std::hash<std::int64_t>{}(choice.drainEffect));
    mix(std::hash<std::int64_t>{}(choice.levelRequired));
    return seed;
}
