/*
 * Checks which name stands for the player: the first active profile decides, by its trimmed RSN or
 * else its stored name, and the model's RSN and a fixed text serve only when no profile is active.
 */
#include "features/shell/ProfileDisplayName.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

PlayerProfile profile(std::string name, std::optional<std::string> rsn, bool active) {
    PlayerProfile p;
    // The id must copy the name before the next line moves it away.
    p.id = name;
    p.name = std::move(name);
    p.rsn = std::move(rsn);
    p.isActive = active;
    return p;
}

TEST(ProfileDisplayName, PicksTheNameTheCrestSpeaksOf) {
    struct Case {
        const char* what;
        std::vector<PlayerProfile> profiles;
        std::string modelRsn;
        std::string expected;
    };
    // Only the RSN is trimmed: " Main " comes back with its spaces. The model RSN "x" must stay
    // unused there, because an active profile exists.
    const std::vector<Case> cases{
        {"trimmed RSN of the active profile", {profile("Main", "  Zezima \t", true)}, "", "Zezima"},
        {"blank RSN falls back to the name as stored", {profile(" Main ", "   ", true)}, "x", " Main "},
        {"no RSN falls back to the name", {profile("Main", std::nullopt, true)}, "x", "Main"},
        {"first active profile wins",
         {profile("Alt", "Alt", false), profile("One", "One", true), profile("Two", "Two", true)},
         "",
         "One"},
        {"no active profile uses the model's trimmed RSN", {profile("Alt", "Alt", false)}, " Lynx \n", "Lynx"},
        {"nothing at all", {}, " ", "Orvane RS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileDisplayName::of(c.profiles, c.modelRsn), c.expected) << c.what;
    }
    EXPECT_EQ(ProfileDisplayName::crestHelpText("Orvane RS"), "Open Profile for Orvane RS");
}

}  // namespace
}  // namespace orvane
