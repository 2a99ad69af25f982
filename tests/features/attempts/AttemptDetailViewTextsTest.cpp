/*
 * Checks the wording of the attempt detail view and which of its blocks appear. The tests fill in
 * just the fields a label needs and leave the rest at their defaults, so they also fix the
 * fallback text for missing data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "features/attempts/AttemptDetailContent.h"

namespace orvane {
namespace {

AttemptDamage detailDamage(const std::string& source, std::int64_t amount) {
    AttemptDamage row;
    row.source = source;
    row.amount = amount;
    return row;
}

TEST(AttemptDetailViewTexts, DurationsSplitsAndQuantities) {
    // There is no hour unit, so 3600 s reads "60m", and seconds are left out when they are zero
    // beside whole minutes. Negative values split towards zero with the sign on both parts: -61
    // becomes -1m and -1s.
    const std::vector<std::pair<std::int64_t, std::string>> durations{
        {0, "Duration 0s"},        {45, "Duration 45s"},     {59, "Duration 59s"},   {60, "Duration 1m"},
        {61, "Duration 1m 1s"},    {192, "Duration 3m 12s"}, {3600, "Duration 60m"}, {-59, "Duration -59s"},
        {-61, "Duration -1m -1s"}, {-120, "Duration -2m"},
    };
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(AttemptDetailContent::durationLabel(seconds), text) << seconds;
    }
    EXPECT_EQ(AttemptDetailContent::splitTimeLabel(12'345), "12.3s");
    EXPECT_EQ(AttemptDetailContent::splitTimeLabel(0), "0.0s");
    EXPECT_EQ(AttemptDetailContent::splitTimeLabel(std::nullopt), "—");
    EXPECT_EQ(AttemptDetailContent::quantityLabel(3), "×3");
    EXPECT_EQ(AttemptDetailContent::deathMomentHeading(3), "Death moment · last 3 hits");
}

TEST(AttemptDetailViewTexts, DamageMergesBySourceLargestFirstTiesBySourceAndSaturates) {
    // The three TzKal-Zuk rows add up to 60 although they are not adjacent. Jal-Ak and Jal-Xil tie
    // at 50 and go by name, and "jal-ak" stays apart because sources are compared with case.
    const auto totals = AttemptDetailContent::damageTotals({detailDamage("Jal-Xil", 50), detailDamage("TzKal-Zuk", 10),
                                                            detailDamage("Jal-Ak", 50), detailDamage("TzKal-Zuk", 20),
                                                            detailDamage("TzKal-Zuk", 30), detailDamage("jal-ak", 5)});
    const std::vector<AttemptDetailContent::DamageTotal> expected{
        {"TzKal-Zuk", 60}, {"Jal-Ak", 50}, {"Jal-Xil", 50}, {"jal-ak", 5}};
    EXPECT_EQ(totals, expected);

    // The sum stops at the largest value, as wrapping round would turn it negative and upset the
    // order by size.
    const auto huge = AttemptDetailContent::damageTotals(
        {detailDamage("Zuk", std::numeric_limits<std::int64_t>::max()), detailDamage("Zuk", 7)});
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].total, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(AttemptDetailContent::damageTotals({}).empty());
}

TEST(AttemptDetailViewTexts, SupplyNamesPrayerLinesAndImpacts) {
    // A name wins over the id, the id over nothing, and with neither there is a general text.
    AttemptSupplyUse named;
    named.itemID = 385;
    named.itemName = "Shark";
    AttemptSupplyUse idOnly;
    idOnly.itemID = 385;
    EXPECT_EQ(AttemptDetailContent::supplyName(named), "Shark");
    EXPECT_EQ(AttemptDetailContent::supplyName(idOnly), "Item 385");
    EXPECT_EQ(AttemptDetailContent::supplyName(AttemptSupplyUse{}), "Unknown item");

    // With no verdict recorded the line says so and does not warn; a warning needs a verdict of
    // false, as in the next hit. There, the unset active prayer reads "none".
    AttemptDeathHit unknown;
    EXPECT_EQ(AttemptDetailContent::prayerLine(unknown), "unknown style · prayer state unavailable");
    EXPECT_FALSE(AttemptDetailContent::prayerLineWarns(unknown));
    AttemptDeathHit wrong;
    wrong.attackStyle = "magic";
    wrong.expectedPrayer = "magic";
    wrong.correct = false;
    EXPECT_EQ(AttemptDetailContent::prayerLine(wrong), "magic · none · wrong prayer");
    EXPECT_TRUE(AttemptDetailContent::prayerLineWarns(wrong));
    AttemptDeathHit right = wrong;
    right.activePrayer = "magic";
    right.correct = true;
    EXPECT_EQ(AttemptDetailContent::prayerLine(right), "magic · magic · correct prayer");
    EXPECT_FALSE(AttemptDetailContent::prayerLineWarns(right));

    AttemptPrayerImpact bare;
    EXPECT_EQ(AttemptDetailContent::impactWaveLabel(bare), "Wave —");
    EXPECT_EQ(AttemptDetailContent::impactPrayerLabel(bare), "none → unknown");
    AttemptPrayerImpact full;
    full.wave = 12;
    full.activePrayer = "ranged";
    full.expectedPrayer = "magic";
    full.correct = true;
    EXPECT_EQ(AttemptDetailContent::impactWaveLabel(full), "Wave 12");
    EXPECT_EQ(AttemptDetailContent::impactPrayerLabel(full), "ranged → magic");
    bare.id = "wrong";
    // An impact that nobody marked correct counts as incorrect, so "bare" is the one left.
    EXPECT_EQ(AttemptDetailContent::incorrectImpacts({full, bare, full}).size(), 1u);
    EXPECT_TRUE(AttemptDetailContent::incorrectImpacts({full, full}).empty());
}

TEST(AttemptDetailViewTexts, HeaderDetailAndShownBlocks) {
    AttemptDetail detail;
    detail.attempt.id = "a1";
    detail.attempt.source = "runelite_connect";
    detail.events.resize(7);
    EXPECT_EQ(AttemptDetailContent::headerDetail(detail), "7 telemetry events");
    detail.events.clear();
    EXPECT_EQ(AttemptDetailContent::headerDetail(detail), "0 telemetry events");
    // An attempt with nothing recorded shows no block, so the view has no empty headings.
    auto none = AttemptDetailContent::blocks(detail);
    EXPECT_FALSE(none.duration || none.notes || none.splits || none.damage || none.supplies || none.deathMoment ||
                 none.incorrectImpacts);

    // The manual source replaces the event count in the header with a fixed text.
    detail.attempt.source = "manual";
    EXPECT_EQ(AttemptDetailContent::headerDetail(detail), "Manual quick-entry");
    AttemptPrayerImpact correct;
    correct.correct = true;
    // Correct impacts alone do not open the block; the default one added below does, since it is
    // not marked correct.
    detail.prayerImpacts = {correct};
    EXPECT_FALSE(AttemptDetailContent::blocks(detail).incorrectImpacts);
    detail.prayerImpacts.push_back(AttemptPrayerImpact{});
    EXPECT_TRUE(AttemptDetailContent::blocks(detail).incorrectImpacts);
}

}  // namespace
}  // namespace orvane
