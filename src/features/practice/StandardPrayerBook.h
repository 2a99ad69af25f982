#pragma once

#include <optional>
#include <vector>

#include "features/practice/PrayerDefinition.h"

namespace orvane {

// The drill's prayer book: the game's 29 standard prayers in book order, the
// rule a click follows and what the drill makes of a set of lit prayers.
struct StandardPrayerBook {
    static const std::vector<PrayerDefinition>& prayers();
    static const PrayerSet& protectionOverheadIDs();

    static std::optional<PrayerDefinition> definition(const PrayerID& id);
    // The lit set after a click: protection prayers replace each other, a lit
    // one clicked goes off; any other prayer just flips. Unknown ids change nothing.
    static PrayerSet toggling(const PrayerID& clicked, const PrayerSet& lit);
    // The overhead of the first lit protection prayer in book order, else none.
    static JadPrayer simOverhead(const PrayerSet& lit);
    // The lit prayers the drill ignores: everything but the protection prayers.
    static PrayerSet nonOverheadDrainSet(const PrayerSet& lit);
    // The lit set after the drill's overhead changed by other means (a key, the
    // quick-prayer orb, the drill itself), or none when it already matches.
    // The drill cannot tell melee protection from none, so "none" keeps a lit
    // Protect from Melee.
    static std::optional<PrayerSet> reconciled(const PrayerSet& lit, JadPrayer overhead);
};

}  // namespace orvane
