/*
 * Checks how the difference between two lanes is turned into short texts and a sign that tells
 * which way the advantage goes. The expected chips and metric lines sit in shared helper
 * functions, which run once in the ordinary locale and again under a German one, where a decimal
 * comma would break the texts. Other tests cover the difference itself, the raw names of the
 * metrics and the conversion from the engine's output. A missing time to kill is carried through
 * all of this as an empty optional and leaves out its chip or line.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "features/dps/DpsCompareMetrics.h"

namespace orvane {
namespace {

namespace CompareMetrics = DpsCompareMetrics;
using ChipKey = DpsCompareMetricKey;

// The sign tells good from bad and not plus from minus: 1 is an advantage, -1 a drawback and 0
// neutral.
struct ChipCase {
    const char* name;
    ChipKey key;
    DpsMetricDelta delta;
    std::optional<std::string> text;
    int sign;
};

DpsMetricDelta compareDelta(std::int64_t maxHit, double accuracy, double dps, std::optional<double> ttk) {
    return {maxHit, accuracy, dps, ttk};
}

// Text and sign are judged apart. An accuracy change of 0.0004 is 0.04%, which prints as "0.0%"
// without a plus, yet its sign is still 1; at 1e-10 the sign becomes 0 as well. For ttk the sign
// is turned round, since -3.44 seconds is a faster kill and so counts as 1.
const ChipCase chipCases[] = {
    {"max hit up", ChipKey::maxHit, compareDelta(3, 0, 0, 0.0), "+3", 1},
    {"max hit down", ChipKey::maxHit, compareDelta(-2, 0, 0, 0.0), "-2", -1},
    {"accuracy below the text's half unit", ChipKey::accuracy, compareDelta(0, 0.0004, 0, 0.0), "0.0%", 1},
    {"accuracy up", ChipKey::accuracy, compareDelta(0, 0.0234, 0, 0.0), "+2.3%", 1},
    {"accuracy down", ChipKey::accuracy, compareDelta(0, -0.051, 0, 0.0), "-5.1%", -1},
    {"accuracy within tolerance", ChipKey::accuracy, compareDelta(0, 1e-10, 0, 0.0), "0.0%", 0},
    {"dps below the text's half unit", ChipKey::dps, compareDelta(0, 0, 0.004, 0.0), "0.00", 1},
    {"dps up", ChipKey::dps, compareDelta(0, 0, 0.456, 0.0), "+0.46", 1},
    {"dps down", ChipKey::dps, compareDelta(0, 0, -1.234, 0.0), "-1.23", -1},
    {"faster kill", ChipKey::ttk, compareDelta(0, 0, 0, -3.44), "-3.4s", 1},
    {"slower kill below the text's half unit", ChipKey::ttk, compareDelta(0, 0, 0, 0.04), "0.0s", -1},
    {"slower kill", ChipKey::ttk, compareDelta(0, 0, 0, 12.0), "+12.0s", -1},
    {"no ttk difference", ChipKey::ttk, compareDelta(0, 0, 0, std::nullopt), std::nullopt, 0},
};

void expectChipTable() {
    for (const auto& c : chipCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompareMetrics::formatChip(c.key, c.delta), c.text);
        EXPECT_EQ(CompareMetrics::advantageSign(c.key, c.delta), c.sign);
    }
}

// Returns void because ASSERT_EQ leaves the function with a plain return. A failure there ends
// this helper only, and the calling test goes on.
void expectLineTable() {
    DpsLaneMetrics half{30, 0.5, 4.567, std::nullopt};
    EXPECT_EQ(CompareMetrics::metricLines(half),
              (std::vector<CompareMetrics::MetricLine>{{"Max hit", "30"}, {"Accuracy", "50.0%"}, {"DPS", "4.57"}}));
    // Whether minutes are shown depends on the value before rounding: 59.96 is under a minute and
    // prints as "60.0s". 125.3 splits into 2 × 60 and 5.3.
    const std::pair<double, const char*> ttkCases[] = {{42.0, "42.0s"}, {59.96, "60.0s"}, {125.3, "2m 5.3s"}};
    for (const auto& [seconds, text] : ttkCases) {
        SCOPED_TRACE(seconds);
        DpsLaneMetrics metrics{30, 0.612, 1.0, seconds};
        const auto lines = CompareMetrics::metricLines(metrics);
        // The checks below read up to index 3, so a shorter list must stop here.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1].value, "61.2%");
        EXPECT_EQ(lines[3], (CompareMetrics::MetricLine{"TTK", text}));
    }
}

TEST(DpsCompareMetricsTest, ChipTextsAndSignsUseTheirOwnTolerances) { expectChipTable(); }

TEST(DpsCompareMetricsTest, IdenticalLanesGiveNeutralZeroChips) {
    const DpsLaneMetrics lane{40, 0.7, 5.2, 33.3};
    const auto row = CompareMetrics::chips(CompareMetrics::delta(lane, lane));
    std::vector<std::string> texts;
    for (const auto& chip : row) {
        texts.push_back(chip.label + " " + chip.value);
        EXPECT_EQ(chip.advantageSign, 0) << chip.label;
    }
    // A zero difference carries neither a plus nor a minus in its text.
    EXPECT_EQ(texts, (std::vector<std::string>{"Max 0", "Acc 0.0%", "DPS 0.00", "TTK 0.0s"}));
}

// The first argument is the base: 43 - 40 gives 3 for the max hit, and 25 - 30 gives -5 for the
// time.
TEST(DpsCompareMetricsTest, DeltaIsToMinusFromAndNeedsBothTimes) {
    const DpsLaneMetrics a{40, 0.70, 5.0, 30.0};
    DpsLaneMetrics b{43, 0.75, 5.5, 25.0};
    EXPECT_EQ(CompareMetrics::delta(a, b).maxHit, 3);
    EXPECT_DOUBLE_EQ(CompareMetrics::delta(a, b).dps, 0.5);
    EXPECT_DOUBLE_EQ(*CompareMetrics::delta(a, b).ttkSeconds, -5.0);

    b.ttkSeconds.reset();
    // Both directions are tried, so the missing time is once on the "to" side and once on the
    // "from" side.
    for (const auto& delta : {CompareMetrics::delta(a, b), CompareMetrics::delta(b, a)}) {
        EXPECT_FALSE(delta.ttkSeconds);
        EXPECT_EQ(CompareMetrics::chips(delta).size(), 3u);
        EXPECT_EQ(CompareMetrics::advantageSign(ChipKey::ttk, delta), 0);
    }
    EXPECT_FALSE(CompareMetrics::deltaIfBoth(std::nullopt, b));
    EXPECT_FALSE(CompareMetrics::deltaIfBoth(a, std::nullopt));
    EXPECT_TRUE(CompareMetrics::deltaIfBoth(a, b));
}

TEST(DpsCompareMetricsTest, KeysReadOnlyTheirExactRawValues) {
    for (const auto key : allDpsCompareMetricKeys) {
        EXPECT_EQ(dpsCompareMetricKeyFromRaw(rawValue(key)), key);
    }
    // Near misses: wrong case, a trailing space, nothing at all, and a chip label in place of the
    // raw name.
    for (const char* raw : {"DPS", "MaxHit", "ttk ", "", "Max"}) {
        EXPECT_EQ(dpsCompareMetricKeyFromRaw(raw), std::nullopt) << raw;
    }
}

TEST(DpsCompareMetricsTest, LaneMetricsLinesAndTheEngineOutput) {
    expectLineTable();
    DpsOutput output;
    output.displayMaxHit = 31;
    output.hitChance = 0.5;
    output.dps = 3.0;
    // Zero, negative and NaN all count as no time. NaN needs a case of its own, because each
    // ordered comparison with it is false and a check for "zero or less" would let it pass.
    for (const double ttk : {0.0, -1.0, std::nan("")}) {
        output.ttkSeconds = ttk;
        const auto metrics = DpsLaneMetrics::fromOutput(output);
        EXPECT_FALSE(metrics.ttkSeconds) << ttk;
        EXPECT_EQ(CompareMetrics::metricLines(metrics).size(), 3u);
    }
    output.ttkSeconds = 12.5;
    EXPECT_EQ(DpsLaneMetrics::fromOutput(output), (DpsLaneMetrics{31, 0.5, 3.0, 12.5}));
}

TEST(DpsCompareMetricsTest, IgnoresTheProcessLocale) {
    // Copied into a string at once, since a later setlocale call may overwrite the text that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so the test can be skipped here without restoring
    // anything.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    // The C locale steers printf and the C++ global locale steers newly made streams, so both are
    // switched to cover either way of formatting.
    const std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    expectChipTable();
    expectLineTable();
    // Setting a named C++ global locale also sets the C locale, so the saved C locale has to be
    // put back after it.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace orvane
