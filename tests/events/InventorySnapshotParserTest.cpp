/*
 * Checks how an inventory snapshot payload becomes a sorted list of item totals plus an optional
 * capture time. The tests separate three outcomes: a payload of another kind gives no result, a
 * snapshot without usable items gives an empty list, and a bad element costs just itself.
 */
#include "events/InventorySnapshotParser.h"

#include <gtest/gtest.h>

#include "foundation/DatabaseDateCoding.h"

namespace orvane {
namespace {

using Lines = std::vector<InventoryItemLine>;

// Keeps the difference between no result and an empty list, and leaves the capture time to the
// last test.
std::optional<Lines> lines(const char* payload) {
    const auto result = InventorySnapshotParser::parseItems(payload);
    return result ? std::optional(result->items) : std::nullopt;
}

TEST(InventorySnapshotParser, SumsQuantitiesPerItemInIdOrder) {
    EXPECT_EQ(lines(R"({"type":"INVENTORY_SNAPSHOT","data":{"items":[{"id":4151,"quantity":1},)"
                    R"({"id":995,"quantity":100},{"id":995,"quantity":50}]}})"),
              (Lines{{995, 150}, {4151, 1}}));
}

// Id 0, a negative, missing, non-numeric or huge quantity drops that element alone, while the id
// "12" is read as a number. For item 9 the sum INT64_MAX + 9 would overflow, so it stays at
// INT64_MAX.
TEST(InventorySnapshotParser, SkipsBadElementsOneByOne) {
    EXPECT_EQ(lines(R"({"type":"INVENTORY_SNAPSHOT","data":{"items":[{"id":0,"quantity":1},{"id":5,"quantity":-3},)"
                    R"({"id":6},{"id":7,"quantity":"abc"},{"id":"12","quantity":2},{"id":8,"quantity":1e30},)"
                    R"({"id":9,"quantity":9223372036854775807},{"id":9,"quantity":9}]}})"),
              (Lines{{9, INT64_MAX}, {12, 2}}));
}

TEST(InventorySnapshotParser, AcceptsOnlyInventorySnapshots) {
    // The type matches in either case, and the first event's type beats the top level's. Data
    // follows the same order: an event without "data" falls back to the top level (item 2), but an
    // empty "data" object in the event counts as present and gives an empty list.
    const std::pair<const char*, std::optional<Lines>> cases[] = {
        {R"({"type":"inventory_snapshot","data":{"items":[{"id":1,"quantity":1}]}})", Lines{{1, 1}}},
        {R"({"type":"INVENTORY_SNAPSHOT"})", Lines{}},
        {R"({"type":"INVENTORY_SNAPSHOT","data":{"items":{"id":1}}})", Lines{}},
        {R"({"type":"BANK_SNAPSHOT","data":{"items":[{"id":1,"quantity":1}]}})", std::nullopt},
        {R"({"type":"INVENTORY_SNAPSHOT","events":[{"type":"BANK_SNAPSHOT"}]})", std::nullopt},
        {R"({"type":"INVENTORY_SNAPSHOT","events":[{}],"data":{"items":[{"id":2,"quantity":1}]}})", Lines{{2, 1}}},
        {R"({"events":[{"type":"INVENTORY_SNAPSHOT"}],"data":{"items":[{"id":3,"quantity":1}]}})", Lines{{3, 1}}},
        {R"({"events":[{"type":"INVENTORY_SNAPSHOT","data":{}}],"data":{"items":[{"id":3,"quantity":1}]}})", Lines{}},
        {R"({"type":7})", std::nullopt},
        {R"([{"type":"INVENTORY_SNAPSHOT"}])", std::nullopt},
    };
    for (const auto& [payload, expected] : cases) {
        EXPECT_EQ(lines(payload), expected) << payload;
    }
}

TEST(InventorySnapshotParser, ReadsTheCaptureTimeInMilliseconds) {
    // Digits as text are accepted. An unreadable "soon" in the event falls through to the
    // top-level time, and without any readable time the snapshot is still accepted.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"type":"INVENTORY_SNAPSHOT","at":1700000000000})", "2023-11-14T22:13:20.000Z"},
        {R"({"type":"INVENTORY_SNAPSHOT","at":"1700000000500"})", "2023-11-14T22:13:20.500Z"},
        {R"({"events":[{"type":"INVENTORY_SNAPSHOT","at":"soon"}],"at":1700000000000})", "2023-11-14T22:13:20.000Z"},
        {R"({"type":"INVENTORY_SNAPSHOT","at":"yesterday"})", std::nullopt},
        {R"({"type":"INVENTORY_SNAPSHOT"})", std::nullopt},
    };
    for (const auto& [payload, expected] : cases) {
        const auto result = InventorySnapshotParser::parseItems(payload);
        ASSERT_TRUE(result) << payload;
        EXPECT_EQ(result->capturedAt ? std::optional(DatabaseDateCoding::string(*result->capturedAt)) : std::nullopt,
                  expected)
            << payload;
    }
}

}  // namespace
}  // namespace orvane
