/*
 * Checks the prayer drain figures: the prayer catalogue, the calculation, the restore per potion
 * dose and the duration text. The calculator adds up the drain of the chosen prayers, derives the
 * seconds each point lasts from that and the bonus, and from there the time to empty and the doses
 * needed. Ordinary examples fix the formula, and extreme inputs then show where values are held to
 * a range. The prayers are looked up in the real catalogue, so a changed drain value there changes
 * the results here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "features/hiscores/PrayerDrainCalculator.h"
#include "features/hiscores/PrayerDrainChoice.h"
#include "features/hiscores/PrayerRestoreTable.h"
#include "features/hiscores/ToolDurationText.h"

namespace orvane {
namespace {

// An unknown id is reported and yields a default prayer, so the test carries on with wrong
// figures. A fatal assertion is not possible here, because those need a function that returns
// void.
PrayerDrainChoice drainPrayer(const std::string& id) {
    for (const auto& prayer : PrayerDrainChoice::catalog()) {
        if (prayer.id == id) {
            return prayer;
        }
    }
    ADD_FAILURE() << "no prayer " << id;
    return {};
}

TEST(PrayerDrainCatalog, HoldsTheTwelvePrayersInLevelOrder) {
    const auto& catalog = PrayerDrainChoice::catalog();
    ASSERT_EQ(catalog.size(), 12u);
    // After id and name come the drain effect and then the required level.
    EXPECT_EQ(catalog.front(), (PrayerDrainChoice{"protect-magic", "Protect from Magic", 12, 37}));
    EXPECT_EQ(catalog[5], (PrayerDrainChoice{"preserve", "Preserve", 2, 55}));
    EXPECT_EQ(catalog[9], (PrayerDrainChoice{"piety", "Piety", 24, 70}));
    EXPECT_EQ(catalog.back(), (PrayerDrainChoice{"augury", "Augury", 24, 77}));
    // The comparison is strict, so two prayers with the same required level would fail as well.
    for (std::size_t index = 1; index < catalog.size(); ++index) {
        EXPECT_LT(catalog[index - 1].levelRequired, catalog[index].levelRequired) << catalog[index].id;
    }
    EXPECT_NE(std::hash<PrayerDrainChoice>{}(catalog[0]), std::hash<PrayerDrainChoice>{}(catalog[1]));
}

// Resistance is 60 + 2 × bonus, and a point lasts 0.6 × resistance / drain seconds: 0.6 × 60 / 24
// = 1.5, so 99 points last 148.5. Over 1,800 seconds 1,200 points drain; less the 99 in hand,
// 1,101 remain, and at 31 per dose that takes 35.5, rounded up to 36.
TEST(PrayerDrainCalculator, WorkedExamples) {
    const auto piety = PrayerDrainCalculator::calculate({drainPrayer("piety")}, 0, 99, 99, 1800);
    EXPECT_EQ(piety.totalDrainEffect, 24);
    EXPECT_EQ(piety.resistance, 60);
    EXPECT_DOUBLE_EQ(piety.secondsPerPoint, 1.5);
    EXPECT_NEAR(piety.drainPerSecond, 0.6667, 1e-4);
    ASSERT_TRUE(piety.timeToEmptySeconds);
    EXPECT_DOUBLE_EQ(*piety.timeToEmptySeconds, 148.5);
    EXPECT_EQ(piety.dosesForDuration, 36);

    // The drains add up to 24 + 12 = 36 and the bonus of 30 gives a resistance of 120, so a point
    // lasts 0.6 × 120 / 36 = 2 seconds.
    const auto pair =
        PrayerDrainCalculator::calculate({drainPrayer("piety"), drainPrayer("protect-melee")}, 30, 99, 99, 1800);
    EXPECT_EQ(pair.totalDrainEffect, 36);
    EXPECT_EQ(pair.resistance, 120);
    EXPECT_DOUBLE_EQ(pair.secondsPerPoint, 2.0);
    EXPECT_DOUBLE_EQ(pair.drainPerSecond, 0.5);
    EXPECT_DOUBLE_EQ(*pair.timeToEmptySeconds, 198);
}

// With no drain a point lasts forever. The seconds per point are therefore infinite, but the time
// to empty is absent, so callers must test it before reading it.
TEST(PrayerDrainCalculator, NothingDrainingHasNoRateAndNoTime) {
    const auto result = PrayerDrainCalculator::calculate({}, 0, 99, 99, 1800);
    EXPECT_EQ(result.totalDrainEffect, 0);
    EXPECT_EQ(result.resistance, 60);
    EXPECT_TRUE(std::isinf(result.secondsPerPoint));
    EXPECT_EQ(result.drainPerSecond, 0);
    EXPECT_FALSE(result.timeToEmptySeconds);
    EXPECT_EQ(result.dosesForDuration, 0);
}

TEST(PrayerDrainCalculator, InputsOutsideTheGameAreReadSafely) {
    struct Case {
        const char* what;
        std::vector<std::string> prayers;
        std::int64_t bonus;
        std::int64_t points;
        std::int64_t level;
        double seconds;
        std::int64_t resistance;
        double secondsPerPoint;
        std::optional<double> timeToEmpty;
        std::optional<std::int64_t> doses;
    };
    // Negative bonus, points and duration count as 0: a bonus of -5 leaves the resistance at 60
    // instead of 50. A prayer given twice drains twice, 48 in all, which halves the 1.5 seconds to
    // 0.75.
    const Case cases[] = {
        {"preserve alone", {"preserve"}, 0, 99, 99, 0, 60, 18, 18 * 99, 0},
        {"negative bonus", {"piety"}, -5, 99, 99, 0, 60, 1.5, 148.5, 0},
        // 1200 points over 30 min, none in hand: 1200 / 31 → 39 doses.
        {"negative points", {"piety"}, 0, -3, 99, 1800, 60, 1.5, 0, 39},
        {"negative duration", {"piety"}, 0, 99, 99, -60, 60, 1.5, 148.5, 0},
        // Need 1 point beyond the 99 in hand: one whole dose.
        {"need below one dose", {"piety"}, 0, 99, 99, 150, 60, 1.5, 148.5, 1},
        // 62 points needed, 31 per dose.
        {"exactly two doses", {"piety"}, 0, 0, 99, 93, 60, 1.5, 0, 2},
        {"same prayer twice", {"piety", "piety"}, 0, 99, 99, 0, 60, 0.75, 74.25, 0},
    };
    for (const auto& c : cases) {
        std::vector<PrayerDrainChoice> prayers;
        for (const auto& id : c.prayers) {
            prayers.push_back(drainPrayer(id));
        }
        const auto result = PrayerDrainCalculator::calculate(prayers, c.bonus, c.points, c.level, c.seconds);
        EXPECT_EQ(result.resistance, c.resistance) << c.what;
        EXPECT_DOUBLE_EQ(result.secondsPerPoint, c.secondsPerPoint) << c.what;
        // Fatal, because the value is dereferenced next.
        ASSERT_EQ(result.timeToEmptySeconds.has_value(), c.timeToEmpty.has_value()) << c.what;
        if (c.timeToEmpty) {
            EXPECT_NEAR(*result.timeToEmptySeconds, *c.timeToEmpty, 1e-9) << c.what;
        }
        EXPECT_EQ(result.dosesForDuration, c.doses) << c.what;
    }
    EXPECT_EQ(PrayerDrainCalculator::totalDrainEffect({drainPrayer("piety"), drainPrayer("piety")}), 48);
    // A negative drain effect must not turn the total negative, which would make points last a
    // negative time.
    EXPECT_EQ(PrayerDrainCalculator::totalDrainEffect({PrayerDrainChoice{"odd", "Odd", -12, 1}}), 0);
}

TEST(PrayerDrainCalculator, HugeInputsGiveFiniteFiguresWithoutWrapping) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const auto result = PrayerDrainCalculator::calculate({drainPrayer("preserve")}, most, most, most, 1e300);
    // With wrapping 64-bit arithmetic, 60 + 2 × the largest value would come out as 58, so being
    // above 60 shows that the sum was held.
    EXPECT_GT(result.resistance, 60);
    EXPECT_TRUE(std::isfinite(result.secondsPerPoint));
    ASSERT_TRUE(result.timeToEmptySeconds);
    EXPECT_TRUE(std::isfinite(*result.timeToEmptySeconds));
    ASSERT_TRUE(result.dosesForDuration);
    // Converting a double beyond the integer's range is undefined in C++, so the dose count has to
    // be bounded before the conversion.
    EXPECT_GE(*result.dosesForDuration, 0);

    const auto infinite =
        PrayerDrainCalculator::calculate({drainPrayer("piety")}, 0, 0, 99, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(infinite.dosesForDuration);
    EXPECT_GT(*infinite.dosesForDuration, 0);
    // Comparisons with NaN are false, so an ordinary range check could let it through; it must
    // count as no duration.
    const auto notANumber = PrayerDrainCalculator::calculate({drainPrayer("piety")}, 0, 0, 99, std::nan(""));
    EXPECT_EQ(notANumber.dosesForDuration, 0);
}

// A dose restores a quarter of the level, rounded down, plus 7: level 43 gives 10 + 7 = 17.
// Without the limits, level 120 would give 37 and level -1 would give 6.
TEST(PrayerDrainRestore, DoseFollowsTheLevelHeldTo1Through99) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{-1, 7}, {0, 7}, {1, 7}, {43, 17}, {99, 31}, {120, 31}};
    for (const auto& [level, dose] : cases) {
        EXPECT_EQ(PrayerRestoreTable::prayerPotionDose(level), dose) << level;
    }
}

TEST(PrayerDrainDurationText, WholeSecondsUnderAnHourThenHoursAndMinutes) {
    // The value is rounded to whole seconds before the format is chosen, so 3599.5 becomes 3,600
    // and reads as an hour. Halves go up, as 148.5 shows, and from an hour on the seconds are
    // dropped: 3,725 loses its last 5. Values without a finite length show a dash, and 1e300 is
    // held at the largest 64-bit count of seconds.
    const std::pair<double, const char*> cases[] = {
        {std::numeric_limits<double>::infinity(), "\u2014"},
        {std::nan(""), "\u2014"},
        {148.5, "2m 29s"},
        {0, "0m 0s"},
        {59.4, "0m 59s"},
        {3599.5, "1h 0m"},
        {3725, "1h 2m"},
        {1e300, "2562047788015215h 30m"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ToolDurationText::format(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace orvane
