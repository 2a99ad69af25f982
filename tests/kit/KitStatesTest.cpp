/*
 * Pins the text forms of FreshnessState and OrvaneState and the equality of Freshness. Parsing and
 * JSON decoding both rely on exact raw values, so a renamed or reordered entry in EnumText fails
 * here.
 */
#include <gtest/gtest.h>

#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"
#include "kit/Freshness.h"
#include "kit/OrvaneState.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(KitStatesTest, FreshnessStateRawValuesAreExact) {
    // No trimming, case folding or default takes place: a near match or an empty string yields no
    // value.
    for (const char* raw : {"Stale", " stale", "stale ", "STALE", ""}) {
        EXPECT_FALSE(fromString<FreshnessState>(raw)) << '"' << raw << '"';
    }
    std::vector<std::string_view> raws;
    // Each listed pair must parse back to its own state, and the collected names are then compared
    // in table order.
    for (const auto& [state, raw] : EnumText<FreshnessState>::values) {
        raws.push_back(raw);
        EXPECT_EQ(fromString<FreshnessState>(raw), state);
    }
    EXPECT_EQ(raws, (std::vector<std::string_view>{"bundled", "cached", "stale", "refreshing", "failed"}));
}

TEST(KitStatesTest, FreshnessStateCodesAsItsRawValue) {
    EXPECT_EQ(Json(FreshnessState::stale).dump(), "\"stale\"");
    EXPECT_EQ(Json("refreshing").get<FreshnessState>(), FreshnessState::refreshing);
    // An unknown string and a value of the wrong JSON type must fail with the same error type, so
    // callers need to catch just one. The casts to void discard results that are not used.
    EXPECT_THROW((void)Json("Stale").get<FreshnessState>(), JsonDecodingError);
    EXPECT_THROW((void)Json(3).get<FreshnessState>(), JsonDecodingError);
}

TEST(KitStatesTest, FreshnessEqualityComparesTheObservationTime) {
    const Freshness undated{FreshnessState::cached, std::nullopt};
    EXPECT_EQ(undated, (Freshness{FreshnessState::cached, std::nullopt}));
    // A missing observation time is not the same as the epoch: nullopt differs from a default
    // Instant even though the state matches.
    EXPECT_NE(undated, (Freshness{FreshnessState::cached, Instant{}}));
    EXPECT_NE(undated, (Freshness{FreshnessState::stale, std::nullopt}));
    EXPECT_NE((Freshness{FreshnessState::cached, Instant{1s}}), (Freshness{FreshnessState::cached, Instant{2s}}));
}

TEST(KitStatesTest, OrvaneStateParsesOnlyItsNineRawValues) {
    const auto& values = EnumText<OrvaneState>::values;
    // The count is checked fatally before front and back are read. Together with the two end
    // entries it catches a state added or dropped without its text.
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values.front().first, OrvaneState::complete);
    EXPECT_EQ(values.back().first, OrvaneState::unknown);
    EXPECT_EQ(fromString<OrvaneState>("locked"), OrvaneState::locked);
    EXPECT_FALSE(fromString<OrvaneState>("Complete"));
    EXPECT_FALSE(fromString<OrvaneState>("done"));
}

}  // namespace
}  // namespace orvane
