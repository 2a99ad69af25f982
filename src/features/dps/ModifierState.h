#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsDamageProc.h"
#include "features/dps/DpsHitRange.h"

namespace orvane {

// The figures a special-item rule may change.
struct ModifierState {
    std::int64_t attackRoll = 0;
    std::int64_t maxHit = 0;
    std::optional<std::int64_t> displayMaxHit;
    std::optional<double> hitChanceOverride;
    std::vector<std::string> appliedModifierIDs;
    std::vector<std::string> notModeled;
    // Rules applied as stated whose figures the game may not bear out.
    std::vector<std::string> uncertain;
    // The roll and maximum before any rule, for rules that add a share of them.
    std::int64_t baseAttackRoll = 0;
    std::int64_t baseMaxHit = 0;
    // The hitsplats of one accurate attack; empty means one of 0..maxHit.
    std::vector<DpsHitRange> hitsplats;
    // Chances that an accurate hitsplat deals more, applied in order.
    std::vector<DpsDamageProc> procs;

    // A note is listed once, however many steps add it.
    void addNote(const std::string& note) {
        if (std::find(notModeled.begin(), notModeled.end(), note) == notModeled.end()) {
            notModeled.push_back(note);
        }
    }

    void addUncertain(const std::string& note) {
        if (std::find(uncertain.begin(), uncertain.end(), note) == uncertain.end()) {
            uncertain.push_back(note);
        }
    }

    friend bool operator==(const ModifierState&, const ModifierState&) = default;
};

}  // namespace orvane
