#include "storage/player/DeathAttemptSuggestionMatcher.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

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
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeathAttemptSuggestionMatcher::regionID(c.payload), c.region) << c.payload;
    }
}

TEST(DeathAttemptSuggestionMatcher, MatchesTheFirstListedEncounterAndKeepsTheDeathsOrder) {
    const EncounterCatalog catalog{{
        {"fight-caves", "TzHaar Fight Cave", {9551}, 63, "", {}},
        {"inferno", "Inferno", {9043, 9551}, 69, "", {}},
    }};
    const auto at = [](int seconds) { return Instant{} + std::chrono::seconds(seconds); };
    const auto death = [](int region) {
        return R"({"type":"DEATH","extra":{"location":{"regionId":)" + std::to_string(region) + "}}}";
    };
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
}

}  // namespace
}  // namespace orvane
