/*
 * Checks the parsing of equipment events from JSON text into worn items and a capture time. The
 * tests keep two outcomes apart: no result at all when the payload is not an equipment event, and
 * a result with an empty list when it is one but holds no usable items. Table rows feed small
 * payloads through the parser, alone or wrapped in a batch, and compare items, time or slot
 * labels.
 */
#include "features/dps/GearSnapshotParser.h"

#include <gtest/gtest.h>

#include "foundation/DatabaseDateCoding.h"

namespace orvane {
namespace {

using Items = std::vector<GearSnapshotItem>;

// Keeps a rejected payload (no value) distinct from an accepted one without items (an empty list),
// since the tables expect both.
std::optional<Items> items(const std::string& payload) {
    const auto result = GearSnapshotParser::parse(payload);
    return result ? std::optional(result->items) : std::nullopt;
}

// Splices the text in unquoted, so a case can pass an array, an object or malformed elements. The
// closing braces end the data object and the event.
std::string withItems(const std::string& itemsJSON) {
    return R"({"type":"EQUIPMENT_CHANGED","data":{"items":)" + itemsJSON + "}}";
}

TEST(GearSnapshotParser, ReadsWornItemsOnePerSlotInSlotOrder) {
    struct Case {
        const char* name;
        std::string items;
        Items expected;
    };
    // Positions are counted before items are dropped: ids 10, 0 and 12 without slots land in 0 and
    // 2. A slot of 1.9 counts as missing and takes position 0, whereas -1 is a readable but
    // invalid slot and drops the item. A bad field costs one item, but an element that is no
    // object empties the whole list.
    const Case cases[] = {
        {"sorted by slot",
         R"([{"slot":13,"id":892,"quantity":500},{"slot":0,"id":1163,"quantity":1},)"
         R"({"slot":3,"id":4151,"quantity":1}])",
         Items{{0, 1163, 1}, {3, 4151, 1}, {13, 892, 500}}},
        {"slotless items take their position",
         R"([{"id":10,"quantity":1},{"id":11,"quantity":1},{"id":12,"quantity":1}])",
         Items{{0, 10, 1}, {1, 11, 1}, {2, 12, 1}}},
        {"slotless items take their position, skipped ones counted",
         R"([{"id":10,"quantity":1},{"id":0,"quantity":1},{"id":12,"quantity":1}])", Items{{0, 10, 1}, {2, 12, 1}}},
        {"first of a slot wins", R"([{"slot":3,"id":4151,"quantity":1},{"slot":3,"id":4587,"quantity":1}])",
         Items{{3, 4151, 1}}},
        {"negative slot dropped", R"([{"slot":-1,"id":4151,"quantity":1},{"slot":2,"id":1704,"quantity":1}])",
         Items{{2, 1704, 1}}},
        {"digits as text read as numbers", R"([{"slot":"4","id":"1127","quantity":"1"}])", Items{{4, 1127, 1}}},
        {"text with a blank drops the item", R"([{"slot":4,"id":" 1127","quantity":1}])", Items{}},
        {"zero or missing quantity drops the item", R"([{"slot":4,"id":1127,"quantity":0},{"slot":5,"id":1187}])",
         Items{}},
        {"a fraction drops the item", R"([{"slot":1,"id":6570.5,"quantity":1}])", Items{}},
        {"a fractional slot is absent, so the position", R"([{"slot":1.9,"id":6570,"quantity":1}])",
         Items{{0, 6570, 1}}},
        {"whole numbers written with a point read", R"([{"slot":1.0,"id":6570.0,"quantity":2.0}])",
         Items{{1, 6570, 2}}},
        {"an id of 1e300 drops the item", R"([{"slot":1,"id":1e300,"quantity":1}])", Items{}},
        {"a number past 64 bits drops the item", R"([{"slot":1,"id":1e30,"quantity":1}])", Items{}},
        {"an element that is not an object empties the list", R"([{"slot":0,"id":1163,"quantity":1},7])", Items{}},
        {"items as an object read as none", R"({"slot":0,"id":1163,"quantity":1})", Items{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(items(withItems(c.items)), c.expected) << c.name;
    }
}

TEST(GearSnapshotParser, FindsTheEventInSingleAndBatchShapes) {
    // Type and data are looked up separately, first in the first event and then in the outer
    // object. A type of 7 is unreadable, so the outer type applies while the event's own data is
    // still used. An empty data object counts as present and hides the outer items. The last row
    // holds a byte that is not valid UTF-8, which rejects the payload.
    const std::pair<const char*, std::optional<Items>> cases[] = {
        {R"({"type":"equipment_changed","data":{"items":[{"slot":3,"id":4151,"quantity":1}]}})", Items{{3, 4151, 1}}},
        {R"({"type":"EQUIPMENT_CHANGED"})", Items{}},
        {R"({"type":"EQUIPMENT_CHANGED","data":{}})", Items{}},
        {R"({"events":[{"type":"EQUIPMENT_CHANGED","data":{"items":[{"slot":0,"id":1,"quantity":1}]}}]})",
         Items{{0, 1, 1}}},
        // Only the first event of a batch counts.
        {R"({"events":[{"type":"EQUIPMENT_CHANGED"},{"type":"EQUIPMENT_CHANGED","data":{"items":[{"id":1,"quantity":1}]}}]})",
         Items{}},
        {R"({"type":"EQUIPMENT_CHANGED","events":[],"data":{"items":[{"slot":2,"id":5,"quantity":1}]}})",
         Items{{2, 5, 1}}},
        // The event's own type decides alone.
        {R"({"type":"EQUIPMENT_CHANGED","events":[{"type":"LOGIN"}]})", std::nullopt},
        {R"({"type":"EQUIPMENT_CHANGED","events":[{"type":7,"data":{"items":[{"slot":1,"id":2,"quantity":1}]}}]})",
         Items{{1, 2, 1}}},
        {R"({"type":"EQUIPMENT_CHANGED","events":[{"data":"text"}],"data":{"items":[{"slot":1,"id":2,"quantity":1}]}})",
         Items{{1, 2, 1}}},
        {R"({"events":[{"type":"EQUIPMENT_CHANGED","data":{}}],"data":{"items":[{"slot":1,"id":2,"quantity":1}]}})",
         Items{}},
        {R"({"type":"INVENTORY_SNAPSHOT","data":{"items":[{"slot":1,"id":2,"quantity":1}]}})", std::nullopt},
        {R"({"data":{"items":[]}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([{"type":"EQUIPMENT_CHANGED"}])", std::nullopt},
        {"not json", std::nullopt},
        {"{\"type\":\"EQUIPMENT_CHANGED\",\"note\":\"\xff\"}", std::nullopt},
    };
    // The payload doubles as the label of a failing row.
    for (const auto& [payload, expected] : cases) {
        EXPECT_EQ(items(payload), expected) << payload;
    }
}

TEST(GearSnapshotParser, ReadsTheCaptureTimeInMilliseconds) {
    // The time follows the same preference: an event's own time beats the outer 5, but "soon"
    // cannot be read and gives way to the outer value. Digits as text are accepted, while
    // fractions and numbers out of range give no time.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"type":"EQUIPMENT_CHANGED","at":999})", "1970-01-01T00:00:00.999Z"},
        {R"({"type":"EQUIPMENT_CHANGED","at":"1700000000500"})", "2023-11-14T22:13:20.500Z"},
        {R"({"events":[{"type":"EQUIPMENT_CHANGED","at":1700000000000}],"at":5})", "2023-11-14T22:13:20.000Z"},
        {R"({"events":[{"type":"EQUIPMENT_CHANGED","at":"soon"}],"at":1700000000000})", "2023-11-14T22:13:20.000Z"},
        {R"({"type":"EQUIPMENT_CHANGED","at":"yesterday"})", std::nullopt},
        {R"({"type":"EQUIPMENT_CHANGED","at":999.5})", std::nullopt},
        {R"({"type":"EQUIPMENT_CHANGED","at":1e300})", std::nullopt},
        {R"({"type":"EQUIPMENT_CHANGED"})", std::nullopt},
    };
    for (const auto& [payload, expected] : cases) {
        const auto result = GearSnapshotParser::parse(payload);
        // An unreadable time must not reject the event, so the result is required before its time
        // is examined. This also guards the dereference below.
        ASSERT_TRUE(result) << payload;
        // Comparing the formatted text shows the milliseconds and makes a failure readable.
        EXPECT_EQ(result->capturedAt ? std::optional(DatabaseDateCoding::string(*result->capturedAt)) : std::nullopt,
                  expected)
            << payload;
    }
}

TEST(GearSnapshotParser, SlotLabelsNameTheGameSlotsAndNumberTheRest) {
    // Slot 8 lies between named slots, which shows that gaps are numbered rather than shifting the
    // later names.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "Head"}, {3, "Weapon"}, {8, "Slot 8"}, {13, "Ammo"}};
    for (const auto& [slot, label] : cases) {
        EXPECT_EQ((GearSnapshotItem{slot, 1, 1}.slotLabel()), label);
    }
}

}  // namespace
}  // namespace orvane
