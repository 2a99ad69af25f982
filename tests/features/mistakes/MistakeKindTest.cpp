/*
 * Covers the rules the detectors rely on for kind definitions and event order. Constants are
 * stored as doubles and read either as they are or as whole numbers, with a fallback when no whole
 * number can be made. Definitions are gathered into a map by id and looked up through the context,
 * and events are sorted so that the order does not depend on how they arrived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "features/mistakes/MistakeDetectionContext.h"
#include "features/mistakes/MistakeEventOrder.h"

namespace orvane {
namespace {

MistakeKindDef kindWithConstant(std::string id, double value) {
    MistakeKindDef kind;
    kind.id = std::move(id);
    kind.constants["w"] = {value, "a window"};
    return kind;
}

TEST(MistakeKind, ConstantsReadAsValuesOrWholeNumbers) {
    struct Case {
        const char* name;
        double value;
        std::optional<std::int64_t> whole;
    };
    // The limits are uneven: the largest 64-bit value is 2^63 - 1, so 2^63 is one too many, while
    // -2^63 is exactly the smallest. Converting a double outside the range is undefined in C++, so
    // the range must be checked before the cast.
    const Case cases[] = {
        {"2.9 truncates", 2.9, 2},
        {"-1.5 truncates toward zero", -1.5, -1},
        {"whole", 3, 3},
        {"1e300 does not fit", 1e300, std::nullopt},
        {"2^63 does not fit", 9223372036854775808.0, std::nullopt},
        {"-2^63 fits", -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {"NaN", std::nan(""), std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        const MistakeKindDef kind = kindWithConstant("k", c.value);
        EXPECT_EQ(kind.wholeConstant("w"), c.whole) << c.name;
        // An unusable value gives the caller's default, just as a missing one does.
        EXPECT_EQ(kind.intConstant("w", 7), c.whole.value_or(7)) << c.name;
    }
    const MistakeKindDef kind = kindWithConstant("k", 0.5);
    EXPECT_EQ(kind.constant("w"), 0.5);
    EXPECT_EQ(kind.constant("missing"), std::nullopt);
    EXPECT_EQ(kind.wholeConstant("missing"), std::nullopt);
    EXPECT_EQ(kind.intConstant("missing", 10), 10);
}

TEST(MistakeKind, GradesBecomeTheirFactSources) {
    MistakeKindDef kind;
    kind.sourceGrade = MistakeSourceGrade::synced;
    EXPECT_EQ(kind.factSource(), FactSource::synced);
    kind.sourceGrade = MistakeSourceGrade::inferred;
    EXPECT_EQ(kind.factSource(), FactSource::inferred);
}

// Three definitions with two ids leave two entries, and "late-switch" keeps the constant 1 from
// its first definition, not 3.
TEST(MistakeKind, TheFirstDefinitionOfAnIdWins) {
    const auto map = MistakeDetectionContext::kindMap(
        {kindWithConstant("late-switch", 1), kindWithConstant("other", 2), kindWithConstant("late-switch", 3)});
    ASSERT_EQ(map.size(), 2U);
    MistakeDetectionContext context;
    context.kindDefs = map;
    // An unknown id gives a null pointer, so this must hold before the next line dereferences it.
    ASSERT_NE(context.kind("late-switch"), nullptr);
    EXPECT_EQ(context.kind("late-switch")->constant("w"), 1);
    EXPECT_EQ(context.kind("unknown"), nullptr);
}

TEST(MistakeOrder, TimeThenKindThenUpperCaseIdText) {
    const Instant t0{std::chrono::seconds(1'700'000'000)};
    const auto event = [](std::string kind, const char* id, Instant at) {
        MistakeEvent e;
        e.kindID = std::move(kind);
        // Parsing gives an optional that is dereferenced unchecked, so the literals here must be
        // valid UUIDs.
        e.id = *Uuid::parse(id);
        e.at = at;
        return e;
    };
    std::vector<MistakeEvent> events = {
        event("panic-eating", "00000000-0000-5000-8000-000000000001", t0),
        event("ate-through-switch", "f0000000-0000-5000-8000-000000000000", t0),
        event("ate-through-switch", "a0000000-0000-5000-8000-000000000000", t0),
        event("ate-through-switch", "90000000-0000-5000-8000-000000000000", t0),
        event("zzz", "00000000-0000-5000-8000-000000000000", t0 - std::chrono::milliseconds(1)),
    };
    // "zzz" comes first because it is 1 ms earlier, though its kind sorts last. The other four tie
    // in time, so kind decides next, and within "ate-through-switch" the ids run 9, a, f.
    MistakeEventOrder::sort(events);
    std::vector<std::string> order;
    for (const auto& e : events) {
        order.push_back(e.kindID + " " + e.id.text().substr(0, 1));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"zzz 0", "ate-through-switch 9", "ate-through-switch a",
                                               "ate-through-switch f", "panic-eating 0"}));
}

}  // namespace
}  // namespace orvane
