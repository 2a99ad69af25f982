#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/ColorToken.h"
#include "sim/JadAttackStyle.h"
#include "sim/JadDrillMode.h"

namespace orvane {

// How one Jad's cue tile looks: its symbol, colour and label.
struct JadCueTile {
    std::string symbol;
    ColorToken color = ColorToken::textSecondary;
    std::string label;

    // The look of a cue (none: waiting); with two Jads or more the label
    // names the Jad, numbered from 1.
    static JadCueTile make(std::optional<JadAttackStyle> cue, std::int64_t index, JadDrillMode mode);
    // Every label the tile can show in a drill (waiting and each cue), so it
    // can be sized once for the longest rather than grow as cues come.
    static std::vector<std::string> everyLabel(std::int64_t index, JadDrillMode mode);

    friend bool operator==(const JadCueTile&, const JadCueTile&) = default;
};

}  // namespace orvane
