/*
 * Holds one set of per-style bonuses that can be summed style by style, compared, and read by
 * DpsCombatStyle.
 */
#pragma once

#include <cstdint>

#include "storage/content/DpsCombatStyle.h"

namespace orvane {

// One bonus per combat style; note magic comes before ranged.
struct DpsStyleBonuses {
    std::int64_t stab = 0;
    std::int64_t slash = 0;
    std::int64_t crush = 0;
    std::int64_t magic = 0;
    std::int64_t ranged = 0;

    static DpsStyleBonuses zero() { return {}; }

    std::int64_t value(DpsCombatStyle style) const {
        switch (style) {
            case DpsCombatStyle::stab: return stab;
            case DpsCombatStyle::slash: return slash;
            case DpsCombatStyle::crush: return crush;
            case DpsCombatStyle::ranged: return ranged;
            case DpsCombatStyle::magic: return magic;
        }
        return 0;
    }

    friend DpsStyleBonuses operator+(const DpsStyleBonuses& a, const DpsStyleBonuses& b) {
        // The braces fill the fields by position, so this list must follow the declaration order:
        // stab, slash, crush, magic, ranged. Swapping two entries would still compile and would
        // mix up the styles.
        return {a.stab + b.stab, a.slash + b.slash, a.crush + b.crush, a.magic + b.magic, a.ranged + b.ranged};
    }
    friend bool operator==(const DpsStyleBonuses&, const DpsStyleBonuses&) = default;
};

}  // namespace orvane
