#pragma once

#include <array>
#include <cstdint>

#include "platform/GlobalHotKeyCombination.h"

namespace orvane {

// Which X11 key events are a global key combination, and what to grab for
// it. Only the combination is ever grabbed; no other key press reaches the
// application.
class GlobalHotKeyMatch {
public:
    // X11 modifier bits of a key event's state.
    static constexpr std::uint16_t shiftMask = 1 << 0;
    static constexpr std::uint16_t lockMask = 1 << 1;  // Caps Lock
    static constexpr std::uint16_t controlMask = 1 << 2;
    static constexpr std::uint16_t altMask = 1 << 3;      // Mod1
    static constexpr std::uint16_t numLockMask = 1 << 4;  // Mod2 on common layouts
    static constexpr std::uint16_t superMask = 1 << 6;    // Mod4

    static constexpr std::uint32_t keysymLowerE = 0x65;
    static constexpr std::uint32_t keysymUpperE = 0x45;

    // Ctrl+Alt+E, the application's one global combination.
    static constexpr GlobalHotKeyCombination controlAltE{keysymLowerE, controlMask | altMask};

    // The key is the combination's letter in either case (Caps Lock gives the
    // upper one); of the state only Shift, Control, Alt and Super count, and
    // they must be exactly the combination's. Caps and Num Lock are ignored.
    static bool matches(const GlobalHotKeyCombination& combination, std::uint32_t keysym, std::uint16_t state);
    static bool matches(std::uint32_t keysym, std::uint16_t state) { return matches(controlAltE, keysym, state); }

    // The modifier sets to grab: the combination's with and without Caps and Num Lock.
    static std::array<std::uint16_t, 4> grabModifierSets(const GlobalHotKeyCombination& combination);
    static std::array<std::uint16_t, 4> grabModifierSets() { return grabModifierSets(controlAltE); }
};

}  // namespace orvane
