/*
 * Checks which Connect payloads survive the category switches and what text they become. Each
 * table row sends raw text and a set of permissions through ConnectPayloadFilter::filter, which
 * answers rewritten JSON or nothing. Permissions come from the defaults, where just core passes,
 * or from a helper that opens a single switch. The last test covers the ids written into batch
 * events, which depend on the batch as received and not on what is kept.
 */
#include "events/ConnectPayloadFilter.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Every switch is assigned, so the result does not depend on the defaults. For core all of them
// end up false, which still lets core through. A new guarded category needs its own line here, or
// the loop below fails for it.
ConnectCategoryPermissions only(ConnectEventCategory category) {
    ConnectCategoryPermissions permissions;
    permissions.progression = category == ConnectEventCategory::progression;
    permissions.equipment = category == ConnectEventCategory::equipment;
    permissions.bank = category == ConnectEventCategory::bank;
    permissions.inventory = category == ConnectEventCategory::inventory;
    permissions.combatTelemetry = category == ConnectEventCategory::combatTelemetry;
    return permissions;
}

TEST(ConnectCategoryPermissions, CoreIsAlwaysAllowedAndEachSwitchGuardsItsCategory) {
    EXPECT_TRUE(ConnectCategoryPermissions{}.allows(ConnectEventCategory::core));
    // Walking the enum's text table brings a newly added category under test without an edit here.
    for (const auto& [category, text] : EnumText<ConnectEventCategory>::values) {
        if (category == ConnectEventCategory::core) {
            continue;
        }
        EXPECT_FALSE(ConnectCategoryPermissions{}.allows(category)) << text;
        EXPECT_TRUE(only(category).allows(category)) << text;
    }
}

struct FilterCase {
    const char* name;
    std::string payload;
    ConnectCategoryPermissions permissions;
    // Nothing means the whole payload is dropped; otherwise the exact text, so key order and
    // spacing count.
    std::optional<std::string> expected;
};

TEST(ConnectPayloadFilter, KeepsAllowedEventsAsSortedCompactJson) {
    const auto none = ConnectCategoryPermissions{};
    const auto bank = only(ConnectEventCategory::bank);
    const auto telemetry = only(ConnectEventCategory::combatTelemetry);
    // A batch is judged event by event: with bank open, n 1 and 2 stay, while "CORE" goes because
    // categories match case-sensitively. The envelope's category is not inherited, and a batch
    // left without events yields nothing rather than an empty array. An "events" object is no
    // batch, so the top level decides. The deep row has 301 levels, 300 arrays plus the outer
    // object, and is refused although core is allowed.
    const FilterCase cases[] = {
        {"core passes and is rewritten", R"({ "type": "X", "category": "core" })", none,
         R"({"category":"core","type":"X"})"},
        {"switched-off category dropped", R"({"category":"bank"})", none, std::nullopt},
        {"telemetry needs its switch", R"({"category":"combat_telemetry"})", none, std::nullopt},
        {"telemetry with its switch", R"({"category":"combat_telemetry"})", telemetry,
         R"({"category":"combat_telemetry"})"},
        {"batch keeps allowed events in order",
         R"({"events":[{"category":"core","n":1},{"category":"bank","n":2},{"category":"CORE","n":3}]})", bank,
         R"({"events":[{"category":"core","n":1},{"category":"bank","n":2}]})"},
        {"batch events without category dropped despite envelope",
         R"({"category":"core","events":[{"n":1},{"category":7},{}]})", bank, std::nullopt},
        {"empty batch", R"({"category":"core","events":[]})", bank, std::nullopt},
        {"events object judged by top level", R"({"category":"core","events":{"category":"bank"}})", none,
         R"({"category":"core","events":{"category":"bank"}})"},
        {"unknown category", R"({"category":"loot"})", bank, std::nullopt},
        {"category not a string", R"({"category":["core"]})", bank, std::nullopt},
        {"empty object", "{}", bank, std::nullopt},
        {"top-level array", R"([{"category":"core"}])", bank, std::nullopt},
        {"not json", "category=core", bank, std::nullopt},
        {"nested too deeply", R"({"category":"core","x":)" + std::string(300, '[') + std::string(300, ']') + "}", bank,
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectPayloadFilter::filter(c.payload, c.permissions), c.expected) << c.name;
    }
}

TEST(ConnectPayloadFilter, BatchIdsFollowTheReceivedPositionsWhateverIsDropped) {
    // The journal is read again after every launch: an event must keep its id
    // even when the switches changed in between.
    const auto kept = ConnectPayloadFilter::filter(
        R"({"batchId":"b","events":[{"category":"bank"},{"category":"core"}]})", ConnectCategoryPermissions{});
    // Bank at index 0 is dropped, yet core keeps index 1 and gets "b#1"; numbering after filtering
    // would give "b#0".
    EXPECT_EQ(kept, R"({"batchId":"b","events":[{"category":"core","eventId":"b#1"}]})");
}

}  // namespace
}  // namespace orvane
