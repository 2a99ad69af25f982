#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/JadPrayer.h"

namespace orvane {

// The Jad trainer's three bound keys, stored as the text each key produces.
struct JadTrainerKeyBindings {
    static constexpr std::string_view magicDefaultsKey = "orvane.trainer.jad.magicKey";
    static constexpr std::string_view rangedDefaultsKey = "orvane.trainer.jad.rangedKey";
    static constexpr std::string_view offDefaultsKey = "orvane.trainer.jad.offKey";

    std::string magic = "1";
    std::string ranged = "2";
    std::string off = "3";
};

// Which prayer a key press raises: the magic binding over the ranged one over
// "off", each compared without regard to case. A press that produces no
// text (a lone modifier) never matches, even an empty binding.
class JadTrainerKeyRule {
public:
    static std::optional<JadPrayer> prayerFor(std::string_view keyText, const JadTrainerKeyBindings& bindings);
};

}  // namespace orvane
