#pragma once

#include <string_view>

#include "features/practice/JadTrainerKeyRule.h"
#include "foundation/UserDefaults.h"

namespace orvane {

// The trainer preferences the drill screen reads and the key bindings
// editor writes; a key never stored (or stored as another type) reads as
// its default.
class DrillTrainerSettings {
public:
    static constexpr std::string_view audioCuesKey = "orvane.trainer.audioCues";

    static JadTrainerKeyBindings keys(const UserDefaults& defaults);
    // On unless a boolean false is stored.
    static bool audioCues(const UserDefaults& defaults);
    static bool isTrainerKey(std::string_view key);
};

}  // namespace orvane
