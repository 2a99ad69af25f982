/*
 * Feeds JSON payloads to the bank snapshot parser and compares the item lines and the capture time
 * it returns. A payload may carry its data at the root or inside an events array, and the cases
 * settle which of the two is used for type, items and time. Payloads that aren't bank snapshots
 * yield no result, which differs from a snapshot with no items.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "features/bank/BankSnapshotParser.h"

namespace orvane {
namespace {

using Lines = std::vector<BankItemLine>;

// One payload with its expected outcome. An empty list of lines means a valid but empty bank, so
// it can't stand in for a refusal.
struct BankParseCase {
    const char* label;
    std::string payload;
    std::optional<Lines> lines;  // none: not a bank snapshot
};

TEST(BankSnapshotParserTest, ReadsPayloadsAsTheCompanionSendsThem) {
    // A single bad entry is dropped and the rest kept, but a null element rejects the whole list.
    // Entries drop out for a zero or negative id, a zero or absent quantity, text with a leading
    // space or trailing letter, a boolean, or a number beyond 64-bit signed range. "+4151" is
    // accepted and 4151.9 is cut to 4151. The two lines are not merged, so the same id can appear
    // twice in a result.
    const std::vector<BankParseCase> cases = {
        {"root only, lower-case type, quantity as text",
         R"({"type":"bank_snapshot","data":{"items":[{"id":995,"quantity":"12000"}]}})", Lines{{995, 12000}}},
        {"empty events array reads the root",
         R"({"events":[],"type":"BANK_SNAPSHOT","data":{"items":[{"id":4151,"quantity":1}]}})", Lines{{4151, 1}}},
        {"event's own other type wins",
         R"({"type":"BANK_SNAPSHOT","events":[{"type":"INVENTORY_SNAPSHOT","data":{"items":[{"id":1,"quantity":1}]}}]})",
         std::nullopt},
        {"event without type, root type",
         R"({"type":"BANK_SNAPSHOT","data":{"items":[{"id":1,"quantity":1}]},"events":[{"data":{"items":[{"id":561,"quantity":40}]}}]})",
         Lines{{561, 40}}},
        {"bad entries skipped, sign and fraction read",
         R"({"type":"BANK_SNAPSHOT","data":{"items":[
            {"id":0,"quantity":1},{"id":-1,"quantity":1},{"id":2,"quantity":0},{"id":3},
            {"id":"4151a","quantity":1},{"id":" 4151","quantity":1},{"id":1e30,"quantity":1},
            {"id":true,"quantity":1},{"id":18446744073709551615,"quantity":1},
            {"id":"+4151","quantity":2},{"id":4151.9,"quantity":3}]}})",
         Lines{{4151, 2}, {4151, 3}}},
        {"a null element spoils the list", R"({"type":"BANK_SNAPSHOT","data":{"items":[{"id":1,"quantity":1},null]}})",
         std::nullopt},
        {"no data", R"({"type":"BANK_SNAPSHOT"})", std::nullopt},
        {"data without items", R"({"type":"BANK_SNAPSHOT","data":{}})", std::nullopt},
        {"items not an array", R"({"type":"BANK_SNAPSHOT","data":{"items":{}}})", std::nullopt},
        {"empty items is an empty bank", R"({"type":"BANK_SNAPSHOT","data":{"items":[]}})", Lines{}},
        {"other type", R"({"type":"LOOT","data":{"items":[]}})", std::nullopt},
        {"no type", R"({"data":{"items":[]}})", std::nullopt},
        {"not an object", R"([{"type":"BANK_SNAPSHOT"}])", std::nullopt},
        {"not JSON", "{", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const auto result = BankSnapshotParser::parseItems(testCase.payload);
        // Asserted before the lines are compared, because the expected lines are dereferenced
        // below and may be absent.
        ASSERT_EQ(result.has_value(), testCase.lines.has_value());
        if (result) {
            EXPECT_EQ(result->items, *testCase.lines);
        }
    }
}

TEST(BankSnapshotParserTest, CaptureTimeIsMillisecondsFromTheEventElseTheRoot) {
    const Instant epoch{};
    // Dereferences the result unchecked, so every payload passed in must be a readable bank
    // snapshot; only its time may be missing.
    const auto at = [](const std::string& payload) { return BankSnapshotParser::parseItems(payload)->capturedAt; };
    EXPECT_EQ(at(R"({"type":"BANK_SNAPSHOT","data":{"items":[]},"at":1500})"), epoch + std::chrono::milliseconds(1500));
    EXPECT_EQ(at(R"({"type":"BANK_SNAPSHOT","data":{"items":[]},"at":"1500"})"),
              epoch + std::chrono::milliseconds(1500));
    EXPECT_EQ(at(R"({"type":"BANK_SNAPSHOT","data":{"items":[]}})"), std::nullopt);
    // A flag is no time, whatever other captures make of it.
    EXPECT_EQ(at(R"({"type":"BANK_SNAPSHOT","data":{"items":[]},"at":true})"), std::nullopt);
    // The event's own time is a date text, not a number of milliseconds, so the root's 2000 is
    // used instead.
    EXPECT_EQ(at(R"({"at":2000,"events":[{"type":"BANK_SNAPSHOT","at":"2024-01-01","data":{"items":[]}}]})"),
              epoch + std::chrono::milliseconds(2000));
}

}  // namespace
}  // namespace orvane
