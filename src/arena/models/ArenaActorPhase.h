#pragma once

#include <variant>

#include "sim/JadAttackStyle.h"

namespace orvane {

// What an arena actor is doing, as far as its animation cares.
struct ArenaActorPhase {
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    // Still moving between tiles (decided by the actor layer).
    struct Walking {
        bool operator==(const Walking&) const = default;
    };
    struct Attacking {
        double startTick = 0;
        double impactTick = 0;
        JadAttackStyle style = JadAttackStyle::magic;
        bool operator==(const Attacking&) const = default;
    };
    // Gone from the drill state (decided by the actor layer).
    struct Dying {
        double startTick = 0;
        bool operator==(const Dying&) const = default;
    };

    std::variant<Idle, Walking, Attacking, Dying> value;

    static ArenaActorPhase idle() { return {Idle{}}; }
    static ArenaActorPhase walking() { return {Walking{}}; }
    static ArenaActorPhase attacking(double startTick, double impactTick, JadAttackStyle style) {
        return {Attacking{startTick, impactTick, style}};
    }
    static ArenaActorPhase dying(double startTick) { return {Dying{startTick}}; }

    bool operator==(const ArenaActorPhase&) const = default;
};

}  // namespace orvane
