#pragma once

#include <cstdint>

#include "sim/JadAttackStyle.h"

namespace orvane {

// A cue or impact of one Jad (0-based) in the multi-Jad trainer.
struct JadDrillEvent {
    enum class Kind { cue, impact };
    Kind kind = Kind::cue;
    std::int64_t attacker = 0;
    JadAttackStyle style = JadAttackStyle::magic;

    static JadDrillEvent cue(std::int64_t attacker, JadAttackStyle style) { return {Kind::cue, attacker, style}; }
    static JadDrillEvent impact(std::int64_t attacker, JadAttackStyle style) { return {Kind::impact, attacker, style}; }

    friend bool operator==(const JadDrillEvent&, const JadDrillEvent&) = default;
};

}  // namespace orvane
