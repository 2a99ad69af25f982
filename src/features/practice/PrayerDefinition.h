#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "sim/JadPrayer.h"

namespace orvane {

// A prayer of the drill's prayer book by its slug, which also names its sprite.
struct PrayerID {
    std::string rawValue;

    friend bool operator==(const PrayerID&, const PrayerID&) = default;
    friend auto operator<=>(const PrayerID&, const PrayerID&) = default;
};

using PrayerSet = std::set<PrayerID>;

// A protection prayer carries the overhead the drill runs with for it; every
// other prayer can be lit but changes nothing in the drill.
struct PrayerKind {
    enum class Case { protectionOverhead, nonOverhead };
    Case kind = Case::nonOverhead;
    JadPrayer simOverhead = JadPrayer::none;

    static PrayerKind protection(JadPrayer overhead) { return {Case::protectionOverhead, overhead}; }
    static PrayerKind other() { return {}; }
    bool isProtection() const { return kind == Case::protectionOverhead; }
    friend bool operator==(const PrayerKind& a, const PrayerKind& b) {
        return a.kind == b.kind && (a.kind == Case::nonOverhead || a.simOverhead == b.simOverhead);
    }
};

struct PrayerDefinition {
    PrayerID id;
    std::string name;
    // For reference only: nothing hides or refuses a prayer by level.
    std::int64_t levelRequirement = 1;
    PrayerKind kind;

    friend bool operator==(const PrayerDefinition&, const PrayerDefinition&) = default;
};

}  // namespace orvane
