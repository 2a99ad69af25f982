#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// The one global key combination, Ctrl+Alt+E, in X11 terms. Only this
// combination is ever grabbed; no other key press reaches the application.
class GlobalHotKeyMatch {
public:
    // X11 modifier bits of a key event's state.
    static constexpr std::uint16_t shiftMask = 1 << 0;
    static constexpr std::uint16_t lockMask = 1 << 1;     // Caps Lock
    static constexpr std::uint16_t controlMask = 1 << 2;
    static constexpr std::uint16_t altMask = 1 << 3;      // Mod1
    static constexpr std::uint16_t numLockMask = 1 << 4;  // Mod2 on common layouts
    static constexpr std::uint16_t superMask = 1 << 6;    // Mod4

    static constexpr std::uint32_t keysymLowerE = 0x65;
    static constexpr std::uint32_t keysymUpperE = 0x45;

    // Of the state only Shift, Control, Alt and Super count, and they must be
    // exactly Control and Alt; Caps and Num Lock are ignored.
    static bool matches(std::uint32_t keysym, std::uint16_t state);

    // The modifier sets to grab: Control+Alt with and without Caps and Num Lock.
    static std::array<std::uint16_t, 4> grabModifierSets();
};

}  // namespace orvane
