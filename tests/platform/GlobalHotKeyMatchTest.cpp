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
    const auto sets = M::grabModifierSets();
    EXPECT_EQ(std::set<std::uint16_t>(sets.begin(), sets.end()).size(), 4u);
}

}  // namespace
}  // namespace orvane
