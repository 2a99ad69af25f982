/*
 * Reads the trainer preferences from the defaults on each call, keeping no copy, and tells by
 * exact key whether an entry is one of them.
 */
#include "features/practice/DrillTrainerSettings.h"

namespace orvane {

JadTrainerKeyBindings DrillTrainerSettings::keys(const UserDefaults& defaults) {
    JadTrainerKeyBindings bindings;
    // The new bindings already hold their defaults, which value_or keeps when nothing is stored. A
    // stored empty string still replaces them.
    bindings.magic = defaults.stringValue(JadTrainerKeyBindings::magicDefaultsKey).value_or(bindings.magic);
    bindings.ranged = defaults.stringValue(JadTrainerKeyBindings::rangedDefaultsKey).value_or(bindings.ranged);
    bindings.off = defaults.stringValue(JadTrainerKeyBindings::offDefaultsKey).value_or(bindings.off);
    return bindings;
}

bool DrillTrainerSettings::audioCues(const UserDefaults& defaults) {
    return defaults.boolValue(audioCuesKey).value_or(true);
}

bool DrillTrainerSettings::isTrainerKey(std::string_view key) {
    return key == JadTrainerKeyBindings::magicDefaultsKey || key == JadTrainerKeyBindings::rangedDefaultsKey ||
           key == JadTrainerKeyBindings::offDefaultsKey || key == audioCuesKey;
}

}  // namespace orvane
