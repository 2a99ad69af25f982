/*
 * Holds one number per combat style, read by style through value() and summed member by member.
 * DpsEquipmentBonuses uses it for both attack and defence.
 */
#pragma once

#include <cstdint>

#include "records/dps/DpsCombatStyle.h"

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
            case DpsCombatStyle::stab:
                return stab;
            case DpsCombatStyle::slash:
                return slash;
            case DpsCombatStyle::crush:
                return crush;
            case DpsCombatStyle::ranged:
                return ranged;
            case DpsCombatStyle::magic:
                return magic;
        }
        // Only a value outside the enumerators gets here and counts as no bonus.
        return 0;
    }

    DpsStyleBonuses operator+(const DpsStyleBonuses& other) const {
        // The braces fill members by position, so magic must stay before ranged; swapping them
        // would still compile and exchange the two sums.
        return {stab + other.stab, slash + other.slash, crush + other.crush, magic + other.magic,
                ranged + other.ranged};
    }
    bool operator==(const DpsStyleBonuses&) const = default;
};

}  // namespace orvane
