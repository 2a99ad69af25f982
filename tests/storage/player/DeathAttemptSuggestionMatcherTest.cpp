/*
 * Checks the matching of deaths to encounters without a database: a region is read from the
 * payload's JSON, looked up in the catalog and turned into a suggestion unless that death is
 * already logged. Input that cannot be used gives no result instead of an error.
 */
#include "storage/player/DeathAttemptSuggestionMatcher.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A type that is non-empty text must say DEATH in some letter case; a missing, empty or numeric
// type does not rule the payload out. The region comes from extra.location if that is an object,
// otherwise from the outer location. JSON numbers lose their fraction, so 123.9 gives 123, while
// text must be a whole integer with an optional sign and nothing around it. Values outside the
// signed 64-bit range, such as "9223372036854775808", one above the maximum, give no region.
TEST(DeathAttemptSuggestionMatcher, ReadsTheRegionOfDeathPayloads) {
    const struct {
        const char* payload;
        std::optional<std::int64_t> region;
    } cases[] = {
        {R"({"type":"DEATH","extra":{"location":{"regionId":9043}}})", 9043},
        {R"({"type":"death","extra":{"location":{"regionId":9043}}})", 9043},
        {R"({"type":"Death","location":{"regionId":9043}})", 9043},
        {R"({"location":{"regionId":9043}})", 9043},
        {R"({"type":"","location":{"regionId":9043}})", 9043},
        {R"({"type":7,"location":{"regionId":9043}})", 9043},
        {R"({"type":"LOOT","location":{"regionId":9043}})", std::nullopt},
        // Text and number forms are one region.
        {R"({"extra":{"location":{"regionId":"123"}}})", 123},
        {R"({"extra":{"location":{"regionId":"+123"}}})", 123},
        {R"({"extra":{"location":{"regionId":"-4"}}})", -4},
        {R"({"extra":{"location":{"regionId":123.9}}})", 123},
        {R"({"extra":{"location":{"regionId":""}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":" 123"}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":"12a"}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":true}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":null}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":18446744073709551615}}})", std::nullopt},
        // Out of range before any conversion: no region, and nothing undefined.
        {R"({"extra":{"location":{"regionId":1e300}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":-1e300}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":"9223372036854775808"}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":"123.4"}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":"123 "}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":{"id":1}}}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":[1]}}})", std::nullopt},
        // The plug-in's own location wins and is never topped up from the outer one.
        {R"({"extra":{"location":{"x":1}},"location":{"regionId":9043}})", std::nullopt},
        {R"({"extra":{"location":{"regionId":1}},"location":{"regionId":9043}})", 1},
        {R"({"extra":{"location":"somewhere"},"location":{"regionId":9043}})", 9043},
        {R"({"extra":{},"location":{"regionId":9043}})", 9043},
        {R"({"extra":[],"location":{"regionId":9043}})", 9043},
        {R"({"location":[9043]})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([{"location":{"regionId":9043}}])", std::nullopt},
        {R"("DEATH")", std::nullopt},
        {R"({"location":{"regionId":9043})", std::nullopt},
        {"12345", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeathAttemptSuggestionMatcher::regionID(c.payload), c.region) << c.payload;
    }
}

TEST(DeathAttemptSuggestionMatcher, MatchesTheFirstListedEncounterAndKeepsTheDeathsOrder) {
    // Region 9551 belongs to both encounters, so catalog order decides: a death there becomes
    // fight-caves. Region 9043 is listed only for inferno.
    const EncounterCatalog catalog{{
        {"fight-caves", "TzHaar Fight Cave", {9551}, 63, "", {}},
        {"inferno", "Inferno", {9043, 9551}, 69, "", {}},
    }};
    const auto at = [](int seconds) { return Instant{} + std::chrono::seconds(seconds); };
    const auto death = [](int region) {
        return R"({"type":"DEATH","extra":{"location":{"regionId":)" + std::to_string(region) + "}}}";
    };
    // Only e1 and e3 should survive. Region 1 of e2 is in no encounter, e4 has no region, and e5
    // would match inferno but is passed as already logged. The deaths are given newest first and
    // the result keeps that order without sorting.
    const std::vector<DeathEventRow> deaths{
        {"e1", death(9043), at(30)}, {"e2", death(1), at(20)},   {"e3", death(9551), at(10)},
        {"e4", "{}", at(5)},         {"e5", death(9043), at(2)},
    };
    const auto suggestions = DeathAttemptSuggestionMatcher::suggestions(deaths, catalog, {"e5"});
    EXPECT_EQ(suggestions, (std::vector<DeathAttemptSuggestion>{
                               {"e1", "inferno", "Inferno", 9043, at(30)},
                               {"e3", "fight-caves", "TzHaar Fight Cave", 9551, at(10)},
                           }));
    EXPECT_EQ(suggestions[1].prompt(), "Log this as an TzHaar Fight Cave attempt?");
    EXPECT_TRUE(DeathAttemptSuggestionMatcher::suggestions({}, catalog, {}).empty());

    // One death on its own answers as it does inside a list.
    const struct {
        const char* id;
        std::string payload;
        // Holds the event ids of deaths that already have an attempt. Only the death's own id
        // blocks it: d2 in the set leaves d1 suggested.
        std::set<std::string> logged;
        std::optional<DeathAttemptSuggestion> expected;
    } single[] = {
        {"d1", death(9551), {}, DeathAttemptSuggestion{"d1", "fight-caves", "TzHaar Fight Cave", 9551, at(7)}},
        {"d1", death(9551), {"d1"}, std::nullopt},
        {"d1", death(9551), {"d2"}, DeathAttemptSuggestion{"d1", "fight-caves", "TzHaar Fight Cave", 9551, at(7)}},
        {"d1", death(1), {}, std::nullopt},
        {"d1", R"({"type":"LOOT","extra":{"location":{"regionId":9551}}})", {}, std::nullopt},
    };
    // The type check applies here too, so the LOOT payload yields nothing although its region is
    // in the catalog.
    for (const auto& c : single) {
        EXPECT_EQ(DeathAttemptSuggestionMatcher::suggestion(c.id, c.payload, at(7), catalog, c.logged), c.expected)
            << c.payload;
    }
}

}  // namespace
}  // namespace orvane
