#pragma once

#include "sim/JadAttackStyle.h"

namespace orvane {

// A Jad trainer event: the attack's cue, or its impact.
struct JadTrainerEvent {
    enum class Kind { cue, impact };
    Kind kind = Kind::cue;
    JadAttackStyle style = JadAttackStyle::magic;

    static JadTrainerEvent cue(JadAttackStyle style) { return {Kind::cue, style}; }
    static JadTrainerEvent impact(JadAttackStyle style) { return {Kind::impact, style}; }

    friend bool operator==(const JadTrainerEvent&, const JadTrainerEvent&) = default;
};

}  // namespace orvane
