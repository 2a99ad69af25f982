#pragma once

#include "sim/SolAttackStyle.h"

namespace orvane {

// A Sol trainer event: the tell's cue, or the moment it resolves.
struct SolTrainerEvent {
    enum class Kind { cue, resolve };
    Kind kind = Kind::cue;
    SolAttackStyle style = SolAttackStyle::spearOne;

    static SolTrainerEvent cue(SolAttackStyle style) { return {Kind::cue, style}; }
    static SolTrainerEvent resolve(SolAttackStyle style) { return {Kind::resolve, style}; }

    friend bool operator==(const SolTrainerEvent&, const SolTrainerEvent&) = default;
};

}  // namespace orvane
