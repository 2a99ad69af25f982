/*
 * Decides whether a key event is the hotkey and lists the modifier sets to grab; both build on
 * Control+Alt, so a change to one needs the other.
 */
#include "features/hotkey/GlobalHotKeyMatch.h"

namespace orvane {

bool GlobalHotKeyMatch::matches(std::uint32_t keysym, std::uint16_t state) {
    if (keysym != keysymLowerE && keysym != keysymUpperE) {
        return false;
    }
    constexpr std::uint16_t counted = shiftMask | controlMask | altMask | superMask;
    // Caps Lock with Control+Alt gives state 14, which masks to 12 and matches; adding Shift gives
    // 13 and fails.
    return (state & counted) == (controlMask | altMask);
}

std::array<std::uint16_t, 4> GlobalHotKeyMatch::grabModifierSets() {
    constexpr std::uint16_t base = controlMask | altMask;
    return {base, static_cast<std::uint16_t>(base | lockMask), static_cast<std::uint16_t>(base | numLockMask),
            static_cast<std::uint16_t>(base | lockMask | numLockMask)};
}

}  // namespace orvane
