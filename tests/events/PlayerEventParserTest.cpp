/*
 * Checks how raw payload text becomes the header facts of a stored event: an external id, a type,
 * a player name and an error flag. parse always supplies an id, using a digest of the text where
 * the payload offers none. splitConnectBatch runs before it on batches, cutting them into
 * single-event envelopes whose ids stay distinct. The other tests cover the comparison form of
 * player names and the JSON form of RawPlayerEvent.
 */
#include "events/PlayerEventParser.h"

#include <gtest/gtest.h>

#include "events/RawPlayerEvent.h"
#include "foundation/Digest.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {
namespace {

// The error flag defaults to false, so just the rows with unusable payloads spell it out.
struct ParseCase {
    const char* name;
    const char* payload;
    std::optional<std::string> externalID;  // nothing: the payload's digest
    std::optional<std::string> type;
    std::optional<std::string> rsn;
    bool hasParseError = false;
};

// Ids and names are sought in the first event, then "extra", then the top level. The type differs:
// the top level comes before "extra", so CHAT beats GAMEMESSAGE. Changing one order must not
// change the other.
TEST(PlayerEventParser, ParsesHeaderFactsInKeyOrder) {
    // An event's own id beats the batch id, which is a fallback. Numbers serve as ids (42 gives
    // "42"), while an empty string is passed over for the next key; a name made of blanks is kept
    // as it is. One non-object element makes the whole "events" array ignored, hence TOP and not
    // X. Types are upper-cased by full Unicode rules, so "ß" becomes "SS".
    const ParseCase cases[] = {
        {"dink without ids", R"({"type":"LOOT","playerName":"Zezima","extra":{}})", std::nullopt, "LOOT", "Zezima"},
        {"batch event id wins", R"({"batchId":"b7","events":[{"type":"skill_changed","eventId":"e1"}]})", "e1",
         "SKILL_CHANGED", std::nullopt},
        {"batch id as fallback", R"({"batchId":"b7","events":[{"type":"skill_changed"}]})", "b7", "SKILL_CHANGED",
         std::nullopt},
        {"numeric id", R"({"eventId":42})", "42", std::nullopt, std::nullopt},
        {"boolean and fractional ids", R"({"eventId":true,"events":[{"id":1.5}]})", "1.5", std::nullopt, std::nullopt},
        {"empty id skipped", R"({"eventId":"","id":"x"})", "x", std::nullopt, std::nullopt},
        {"blank text counts", R"({"rsn":"  "})", std::nullopt, std::nullopt, "  "},
        {"extra before top level", R"({"rsn":"A","extra":{"eventType":"b","characterName":"C","id":"i"}})", "i", "B",
         "C"},
        {"top-level type before extra", R"({"type":"CHAT","extra":{"type":"GAMEMESSAGE"}})", std::nullopt, "CHAT",
         std::nullopt},
        {"event before extra", R"({"extra":{"type":"b"},"events":[{"player":"P","type":"a"}]})", std::nullopt, "A",
         "P"},
        {"empty events use extra and top", R"({"events":[],"type":"t","rsn":"R"})", std::nullopt, "T", "R"},
        {"non-object events ignored", R"({"events":[1,{"type":"X"}],"type":"top"})", std::nullopt, "TOP", std::nullopt},
        {"null, arrays and objects skipped", R"({"type":null,"eventType":["x"],"playerName":{},"rsn":"r"})",
         std::nullopt, std::nullopt, "r"},
        {"full unicode upper case", R"({"type":"straße"})", std::nullopt, "STRASSE", std::nullopt},
        {"top-level array", R"([{"type":"LOOT"}])", std::nullopt, std::nullopt, std::nullopt, true},
        {"bare number", "42", std::nullopt, std::nullopt, std::nullopt, true},
        {"not json", "type=LOOT", std::nullopt, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const auto parsed = PlayerEventParser::parse(c.payload);
        // A row without an id expects the digest of the payload exactly as passed in, also when
        // parsing failed.
        EXPECT_EQ(parsed.externalID, c.externalID.value_or(sha256Hex(c.payload))) << c.name;
        EXPECT_EQ(parsed.type, c.type) << c.name;
        EXPECT_EQ(parsed.rsn, c.rsn) << c.name;
        EXPECT_EQ(parsed.hasParseError, c.hasParseError) << c.name;
    }
}

TEST(PlayerEventParser, DigestFallbackIsSixtyFourHexDigitsOfTheExactBytes) {
    const auto parsed = PlayerEventParser::parse("[1]");
    EXPECT_EQ(parsed.externalID.size(), 64u);
    EXPECT_EQ(parsed.externalID.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The two payloads differ by one space and must get different ids, so the digest cannot be
    // taken from re-serialised JSON.
    EXPECT_NE(PlayerEventParser::parse(R"({"a":1})").externalID, PlayerEventParser::parse(R"({"a": 1})").externalID);
}

TEST(PlayerEventParser, PayloadsNestedTooDeeplyCountAsUnparsable) {
    // Re-serialising recurses per level; a hostile journal line must not exhaust the stack.
    const auto nested = [](int levels) {
        // The outer object is itself one level, hence levels - 1 arrays: nested(256) has 255 of
        // them and is the deepest accepted, and 257 is refused.
        return R"({"type":"X","deep":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_FALSE(PlayerEventParser::parse(nested(256)).hasParseError);
    EXPECT_TRUE(PlayerEventParser::parse(nested(257)).hasParseError);
    EXPECT_TRUE(PlayerEventParser::parse(nested(200000)).hasParseError);
    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(PlayerEventParser::parse(R"({"type":")" + std::string(1000, '[') + R"(\"{"})").type,
              std::string(1000, '[') + "\"{");
}

TEST(PlayerEventParser, SplitsBatchesIntoSortedCompactEnvelopes) {
    // Each event gets a copy of the envelope's other fields, in the received order. Keys are
    // sorted inside the events too, so "id", "z", "a" comes out as "a", "id", "z".
    const auto texts = PlayerEventParser::splitConnectBatch(
        R"({"rsn":"R","batchId":"b","events":[{"id":"A","z":1,"a":2},{"eventId":"B"},{"eventId":"C"}]})");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], R"({"batchId":"b","events":[{"a":2,"id":"A","z":1}],"rsn":"R"})");
    EXPECT_EQ(texts[1], R"({"batchId":"b","events":[{"eventId":"B"}],"rsn":"R"})");
    EXPECT_EQ(texts[2], R"({"batchId":"b","events":[{"eventId":"C"}],"rsn":"R"})");
}

TEST(PlayerEventParser, EventsWithoutIdsInABatchGetTheBatchIdAndTheirPosition) {
    // Positions count all events, also those with their own id: the third gets "b#2", not "b#1".
    // Its empty id counts as none. Without the position the first and third would both fall back
    // to "b" and could not be told apart.
    const auto texts =
        PlayerEventParser::splitConnectBatch(R"({"batchId":"b","events":[{"type":"A"},{"eventId":"own"},{"id":""}]})");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(PlayerEventParser::parse(texts[0]).externalID, "b#0");
    EXPECT_EQ(PlayerEventParser::parse(texts[1]).externalID, "own");
    EXPECT_EQ(PlayerEventParser::parse(texts[2]).externalID, "b#2");

    // Without any batch id the events' own texts already tell them apart.
    const auto anonymous = PlayerEventParser::splitConnectBatch(R"({"events":[{"type":"A"},{"type":"B"}]})");
    ASSERT_EQ(anonymous.size(), 2u);
    // No id is invented here; the differing texts give differing digests.
    EXPECT_EQ(anonymous[0], R"({"events":[{"type":"A"}]})");
    EXPECT_NE(PlayerEventParser::parse(anonymous[0]).externalID, PlayerEventParser::parse(anonymous[1]).externalID);
}

TEST(PlayerEventParser, SplitKeepsPayloadsThatAreNoMultiEventBatch) {
    // These come back byte for byte. The batch of one keeps its spaces and key order, which
    // matters because an id may be a digest of the exact text.
    const char* unchanged[] = {
        "not json",
        "[1,2]",
        "{}",
        R"({"type":"LOOT"})",
        R"({"events":[1,{"type":"X"}]})",
        R"({"events":{"type":"X"}})",
        R"({"batchId": "b", "events": [{"type": "X"}]})",
    };
    for (const char* payload : unchanged) {
        EXPECT_EQ(PlayerEventParser::splitConnectBatch(payload), std::vector<std::string>{payload}) << payload;
    }
    // An empty batch holds no event and yields no text, unlike the payloads above.
    EXPECT_TRUE(PlayerEventParser::splitConnectBatch(R"({"events":[]})").empty());
}

TEST(PlayerEventParser, NormalizesPlayerNames) {
    // Spaces, tabs, no-break spaces, underscores and hyphens are removed and the rest is
    // lower-cased, so spellings of one name compare equal. A name made of separators alone becomes
    // empty, so callers must expect that.
    const std::pair<const char*, const char*> cases[] = {
        {"Iron_Man 42", "ironman42"},
        {"iron-man42", "ironman42"},
        {"IRON MAN 42", "ironman42"},
        {"Iron\u00A0Man\t42", "ironman42"},
        {"", ""},
        {" _-_ ", ""},
        {"Zürich", "zürich"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(PlayerEventParser::normalizedRSN(name), expected) << name;
    }
}

TEST(RawPlayerEvent, JsonFormLeavesOutAbsentOptionals) {
    // The values are given by position, so this list depends on the order in which the struct
    // declares its fields.
    const RawPlayerEvent event{"id-1",
                               std::nullopt,
                               PlayerEventSource::runeLiteJournal,
                               "x",
                               Instant(std::chrono::milliseconds(1700000000123)),
                               "LOOT",
                               std::nullopt,
                               "{}",
                               false};
    const Json json = event;
    // Neither of the two empty optionals leaves a key behind, and the time is written in UTC with
    // milliseconds.
    EXPECT_EQ(json::dumpCompact(json),
              R"({"externalID":"x","hasParseError":false,"id":"id-1","payloadJSON":"{}",)"
              R"("receivedAt":"2023-11-14T22:13:20.123Z","source":"runelite_journal","type":"LOOT"})");
    EXPECT_EQ(json.get<RawPlayerEvent>(), event);
    // A source text that is not recognised must throw instead of turning into some default source.
    EXPECT_THROW(json::parse(R"({"id":"i","source":"Dink","externalID":"x","receivedAt":"2023-11-14T22:13:20Z",)"
                             R"("payloadJSON":"{}","hasParseError":false})")
                     .get<RawPlayerEvent>(),
                 JsonDecodingError);
}

}  // namespace
}  // namespace orvane
