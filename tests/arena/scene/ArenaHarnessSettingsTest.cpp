/*
 * Fixes how three harness settings are read from optional text, with nullopt for an unset value.
 * They differ in leniency: the gate accepts one exact string, the driver ignores case but not
 * spaces, and the layer list ignores case, surrounding spaces and unknown names.
 */
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "arena/scene/ArenaHarnessDriver.h"
#include "arena/scene/ArenaHarnessLayers.h"
#include "arena/scene/ArenaPerformanceHarnessGate.h"

namespace orvane::arena_harness_settings_tests {
namespace {

TEST(ArenaHarnessGate, OnlyTheExactOneOpensTheHarness) {
    EXPECT_TRUE(ArenaPerformanceHarnessGate::isRequested("1"));
    for (const auto value : {std::optional<std::string_view>("true"), std::optional<std::string_view>(" 1"),
                             std::optional<std::string_view>("01"), std::optional<std::string_view>("")}) {
        // Unset is checked apart from this loop because the message dereferences the value.
        EXPECT_FALSE(ArenaPerformanceHarnessGate::isRequested(value)) << *value;
    }
    EXPECT_FALSE(ArenaPerformanceHarnessGate::isRequested(std::nullopt));
}

TEST(ArenaHarnessDriver, TimelineInAnyCaseButUntrimmed) {
    EXPECT_EQ(arenaHarnessDriverFrom("Timeline"), ArenaHarnessDriver::timeline);
    EXPECT_EQ(arenaHarnessDriverFrom("TIMELINE"), ArenaHarnessDriver::timeline);
    // The leading space stops the match, and unmatched or unset text falls back to displayLink
    // instead of failing.
    EXPECT_EQ(arenaHarnessDriverFrom(" timeline"), ArenaHarnessDriver::displayLink);
    EXPECT_EQ(arenaHarnessDriverFrom("displaylink"), ArenaHarnessDriver::displayLink);
    EXPECT_EQ(arenaHarnessDriverFrom(std::nullopt), ArenaHarnessDriver::displayLink);
    EXPECT_EQ(rawValue(ArenaHarnessDriver::displayLink), "displayLink");
}

TEST(ArenaHarnessLayers, ParsesTheEnvironmentValue) {
    struct Case {
        std::optional<std::string_view> value;
        std::string summary;
    };
    // Unset and blank text mean all layers, yet a list with only unknown names, such as x, means
    // none. Empty entries are skipped, and the summary keeps its own order whatever the order of
    // the input.
    const Case cases[] = {
        {std::nullopt, "actors+projectiles+feedback"},
        {"", "actors+projectiles+feedback"},
        {" \t ", "actors+projectiles+feedback"},
        {"NONE", "none"},
        {" none ", "none"},
        {"feedback, actors", "actors+feedback"},
        {"Actors,\tFEEDBACK", "actors+feedback"},
        {"projectiles,,x", "projectiles"},
        {"x", "none"},
        {"actors,projectiles,feedback", "actors+projectiles+feedback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaHarnessLayers::parse(c.value).summary(), c.summary) << (c.value ? *c.value : "unset");
    }
    const auto some = ArenaHarnessLayers::parse("projectiles");
    EXPECT_TRUE(some.contains(ArenaHarnessLayers::projectiles));
    EXPECT_FALSE(some.contains(ArenaHarnessLayers::actors));
}

}  // namespace
}  // namespace orvane::arena_harness_settings_tests
