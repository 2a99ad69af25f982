#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The result of one engine calculation.
struct DpsOutput {
    std::int64_t effAtk = 0;
    std::int64_t effStr = 0;
    std::int64_t maxHit = 0;         // the figure the averages use
    std::int64_t displayMaxHit = 0;  // the figure to show
    std::int64_t attackRoll = 0;
    std::int64_t defenceRoll = 0;
    double hitChance = 0;
    double dps = 0;
    double ttkSeconds = 0;  // 0 when not computable
    double attackIntervalSeconds = 0;
    std::vector<std::string> appliedModifiers;
    std::vector<std::string> appliedTargetRules;  // ids of the target's own rules that changed the damage
    std::vector<std::string> notModeled;
    // Rules applied as the game is understood to work, without a settled source.
    std::vector<std::string> uncertainRules;
    // Why the attack deals nothing, when a game rule decided it (an immune target, no ammunition).
    std::optional<std::string> zeroDamageReason;

    friend bool operator==(const DpsOutput&, const DpsOutput&) = default;
};

}  // namespace orvane
