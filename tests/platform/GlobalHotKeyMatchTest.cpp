/*
 * Checks the pure matching rules behind the global hot key, without a display connection. A key
 * press matches when its letter and modifiers fit the combination, with Caps Lock and Num Lock
 * ignored. The grab sets list the modifier states to register, and must agree with what the
 * matcher accepts.
 */
#include "platform/GlobalHotKeyMatch.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane {
namespace {

using M = GlobalHotKeyMatch;

TEST(GlobalHotKeyMatch, OnlyControlAltEMatches) {
    struct Case {
        std::uint32_t keysym;
        std::uint16_t state;
        bool matches;
    };
    // Lock bits may be added freely, while an extra Shift or Super, or a missing Control or Alt,
    // spoils the match. The upper-case keysym is accepted too.
    const Case cases[] = {
        {M::keysymLowerE, M::controlMask | M::altMask, true},
        {M::keysymLowerE, M::controlMask | M::altMask | M::lockMask, true},
        {M::keysymUpperE, M::controlMask | M::altMask | M::lockMask, true},
        {M::keysymLowerE, M::controlMask | M::altMask | M::numLockMask, true},
        {M::keysymLowerE, M::controlMask | M::altMask | M::shiftMask, false},
        {M::keysymLowerE, M::controlMask | M::altMask | M::superMask, false},
        {M::keysymLowerE, M::controlMask, false},
        {M::keysymLowerE, M::altMask, false},
        {M::keysymLowerE, 0, false},
        {0x72 /* r */, M::controlMask | M::altMask, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::matches(c.keysym, c.state), c.matches) << c.keysym << " " << c.state;
    }
}

TEST(GlobalHotKeyMatch, GrabsEveryLockVariantAndNothingElse) {
    for (const auto set : M::grabModifierSets()) {
        EXPECT_TRUE(M::matches(M::keysymLowerE, set)) << set;
    }
    // Putting the sets in a std::set drops duplicates, so 4 means four distinct ones: no lock,
    // Caps Lock, Num Lock, and both.
    const auto sets = M::grabModifierSets();
    EXPECT_EQ(std::set<std::uint16_t>(sets.begin(), sets.end()).size(), 4u);
}

TEST(GlobalHotKeyMatch, AnyCombinationMatchesItsOwnLetterAndModifiersOnly) {
    const GlobalHotKeyCombination controlShiftK{0x6B, M::controlMask | M::shiftMask};
    struct Case {
        std::uint32_t keysym;
        std::uint16_t state;
        bool matches;
    };
    const Case cases[] = {
        {0x6B, M::controlMask | M::shiftMask, true},
        {0x4B, M::controlMask | M::shiftMask | M::lockMask, true},
        {0x6B, M::controlMask | M::shiftMask | M::numLockMask, true},
        {0x6B, M::controlMask, false},
        {0x6B, M::controlMask | M::shiftMask | M::altMask, false},
        {M::keysymLowerE, M::controlMask | M::shiftMask, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::matches(controlShiftK, c.keysym, c.state), c.matches) << c.keysym << " " << c.state;
    }
    for (const auto modifiers : M::grabModifierSets(controlShiftK)) {
        // Masks out the two lock bits; what remains must be exactly Control and Shift, with
        // nothing added or lost.
        EXPECT_EQ(modifiers & ~(M::lockMask | M::numLockMask), M::controlMask | M::shiftMask);
    }
}

}  // namespace
}  // namespace orvane
