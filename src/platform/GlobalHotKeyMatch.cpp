/*
 * Compares a key event's keysym and modifier state with a combination, and lists the modifier sets
 * a grab needs, so that Caps and Num Lock do not matter.
 */
#include "platform/GlobalHotKeyMatch.h"

namespace orvane {

namespace {

// Latin letters' upper-case keysyms sit 0x20 below the lower-case ones.
std::uint32_t upperCaseKeysym(std::uint32_t keysym) {
    return keysym >= 0x61 && keysym <= 0x7A ? keysym - 0x20 : keysym;
}

}  // namespace

bool GlobalHotKeyMatch::matches(const GlobalHotKeyCombination& combination, std::uint32_t keysym, std::uint16_t state) {
    if (keysym != combination.keysym && keysym != upperCaseKeysym(combination.keysym)) {
        return false;
    }
    // Ctrl+Alt+E with Num Lock on arrives as state 0x1C; the mask leaves 0x0C, which equals
    // controlMask | altMask.
    constexpr std::uint16_t counted = shiftMask | controlMask | altMask | superMask;
    return (state & counted) == combination.modifiers;
}

std::array<std::uint16_t, 4> GlobalHotKeyMatch::grabModifierSets(const GlobalHotKeyCombination& combination) {
    const std::uint16_t base = combination.modifiers;
    // An X11 grab matches modifiers exactly, so each lock state needs its own.
    return {base, static_cast<std::uint16_t>(base | lockMask), static_cast<std::uint16_t>(base | numLockMask),
            static_cast<std::uint16_t>(base | lockMask | numLockMask)};
}

}  // namespace orvane
