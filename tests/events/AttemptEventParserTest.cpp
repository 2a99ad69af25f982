/*
 * Feeds JSON payloads to the attempt event parser and compares the whole resulting signal. A
 * payload passes through stages: pick the event, check what is required, then read optional
 * details such as wave, time, hits, supplies and prayer impacts. A missing requirement yields no
 * signal at all, while an unreadable detail is left out and the rest survives. The helpers build a
 * default event and a default signal, so each table row spells out just its differences.
 */
#include "events/AttemptEventParser.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

// Stands in for the event time when the payload has no "at"; it differs from the times used in the
// table, so the two cannot be confused.
const Instant kFallback = Instant(std::chrono::seconds(1'600'000'000));

// A telemetry event with id "e1" and the given members.
std::string event(const std::string& members) {
    return R"({"category":"combat_telemetry","eventId":"e1",)" + members + "}";
}

// Starts from the values most rows share and lets change adjust the rest. Fields left alone keep
// their defaults, so a row also asserts that the parser filled in nothing extra.
ParsedAttemptSignal signal(const char* type, const std::function<void(ParsedAttemptSignal&)>& change = {}) {
    ParsedAttemptSignal expected;
    expected.eventID = "e1";
    expected.type = type;
    expected.encounterSlug = "inferno";
    expected.occurredAt = kFallback;
    if (change) {
        change(expected);
    }
    return expected;
}

// The three empty values are style, expected prayer and used prayer, in that order. An empty
// correct means the hit says nothing about prayer, which is different from false.
ParsedAttemptHit hit(const char* source, std::int64_t amount, std::optional<bool> correct = std::nullopt) {
    return {source, amount, std::nullopt, std::nullopt, std::nullopt, correct};
}

struct Case {
    const char* name;
    std::string payload;
    // Empty when the parser is expected to refuse the payload.
    std::optional<ParsedAttemptSignal> expected;
};

TEST(AttemptEventParser, ReadsTelemetryEvents) {
    // Required are the exact lower-case category on the event itself, a non-empty text eventId or
    // id, a type, a data object and an encounter. Types are upper-cased and encounters become
    // slugs, so "Fortis Colosseum" turns into fortis-colosseum. A batch contributes its first
    // event, an empty batch falls back to the top level, and a top-level array is refused.
    const Case cases[] = {
        {"lower-case type, text wave, fractional elapsed",
         event(R"("type":"wave_completed","data":{"encounter":"Inferno","wave":"12","elapsedMs":7.9})"),
         signal("WAVE_COMPLETED",
                [](auto& s) {
                    // Whole numbers may arrive as text, but the text must be clean: a later row
                    // has " 12" and gets no wave.
                    s.wave = 12;
                    // The fraction is dropped, 7.9 to 7. A value too large for the field, such as
                    // 1e30 in a later row, leaves it empty.
                    s.elapsedMilliseconds = 7;
                })},
        {"category in another case",
         R"({"category":"Combat_Telemetry","eventId":"e1","type":"WAVE","data":{"encounter":"inferno"}})",
         std::nullopt},
        {"category only inside data",
         R"({"eventId":"e1","type":"WAVE","data":{"category":"combat_telemetry","encounter":"inferno"}})",
         std::nullopt},
        {"first event of a batch",
         R"({"events":[)" + event(R"("type":"WAVE","data":{"encounter":"inferno","wave":1})") +
             R"(,{"category":"combat_telemetry","eventId":"e2","type":"DEATH","data":{"encounter":"x"}}]})",
         signal("WAVE", [](auto& s) { s.wave = 1; })},
        {"empty batch leaves the top level as the event",
         event(R"("events":[],"type":"WAVE","data":{"encounter":"inferno"})"), signal("WAVE")},
        {"empty eventId falls back to id",
         R"({"category":"combat_telemetry","eventId":"","id":"e1","type":"WAVE","data":{"encounter":"inferno"}})",
         signal("WAVE")},
        {"numeric eventId without id",
         R"({"category":"combat_telemetry","eventId":7,"type":"WAVE","data":{"encounter":"inferno"}})", std::nullopt},
        {"no type", event(R"("data":{"encounter":"inferno"})"), std::nullopt},
        {"data not an object", event(R"("type":"WAVE","data":"inferno")"), std::nullopt},
        {"no encounter", event(R"("type":"WAVE","data":{"encounter":""})"), std::nullopt},
        {"encounterSlug fallback", event(R"("type":"X","data":{"encounterSlug":"Fortis Colosseum"})"),
         signal("X", [](auto& s) { s.encounterSlug = "fortis-colosseum"; })},
        {"at in whole milliseconds", event(R"("type":"WAVE","at":1700000000000,"data":{"encounter":"inferno"})"),
         signal("WAVE", [](auto& s) { s.occurredAt = Instant(std::chrono::milliseconds(1700000000000)); })},
        {"at as text keeps its half second",
         event(R"("type":"WAVE","at":"1700000000500","data":{"encounter":"inferno"})"),
         signal("WAVE", [](auto& s) { s.occurredAt = Instant(std::chrono::milliseconds(1700000000500)); })},
        {"blank before the wave, wave out of range",
         event(R"("type":"WAVE","data":{"encounter":"inferno","wave":" 12","elapsedMs":1e30})"), signal("WAVE")},
        {"empty lastHits wins over damage",
         event(R"("type":"X","data":{"encounter":"inferno","lastHits":[],"damage":[{"source":"a","amount":1}]})"),
         signal("X")},
        {"lastHits not a list lets damage be used",
         event(R"("type":"X","data":{"encounter":"inferno","lastHits":"a","damage":[{"source":"a","amount":1}]})"),
         signal("X", [](auto& s) { s.damage = {hit("a", 1)}; })},
        {"hit sources and amounts",
         event(R"("type":"X","data":{"encounter":"inferno","damage":[{"source":"a","amount":0},)"
               R"({"source":"b","amount":-1},{"sourceNpcId":7,"amount":"3"},{"source":"","name":"Jad","amount":5},)"
               R"({"amount":4},{"source":"c"}]})"),
         signal("X",
                [](auto& s) {
                    // Six entries shrink to three: zero is a valid amount but -1 is not, and
                    // entries lacking a source or an amount are skipped. An NPC id becomes the
                    // name "NPC 7", and an empty source gives way to name.
                    s.damage = {hit("a", 0), hit("NPC 7", 3), hit("Jad", 5)};
                })},
        {"hit details and impacts from hits",
         event(
             R"("type":"WAVE","data":{"encounter":"inferno","damage":[{"source":"Jal-Xil","amount":12,)"
             R"("style":"ranged","expectedPrayer":"ranged","prayer":"magic","correct":"no"},{"source":"b","amount":1}]})"),
         signal("WAVE",
                [](auto& s) {
                    s.damage = {{"Jal-Xil", 12, "ranged", "ranged", "magic", false}, hit("b", 1)};
                    // An impact is derived from each hit that carries a correct flag, without its
                    // amount. The second hit has none and therefore adds nothing.
                    s.prayerImpacts = {{"Jal-Xil", "ranged", "ranged", "magic", false}};
                })},
        {"supply from the data object", event(R"("type":"SUPPLY_USED","data":{"encounter":"inferno","itemId":3})"),
         signal("SUPPLY_USED",
                [](auto& s) {
                    // With no items list the data object itself is the supply, and a missing
                    // quantity counts as 1. An empty list is still a list: in a later row it gives
                    // no supplies although itemId is present.
                    s.supplies = {{3, std::nullopt, 1}};
                })},
        {"supply list with bad items",
         event(R"("type":"supplies_used","wave":9,"data":{"encounter":"inferno","items":[{"name":"Saradomin brew",)"
               R"("quantity":"2"},{"id":6685,"quantity":0},{"quantity":3},{"itemId":"x","id":139}]})"),
         signal("SUPPLIES_USED",
                [](auto& s) {
                    // Quantity 0 drops an item, as does having neither id nor name. An unreadable
                    // itemId "x" falls through to id 139. The wave of 9 sits outside data and is
                    // ignored.
                    s.supplies = {{std::nullopt, "Saradomin brew", 2}, {139, std::nullopt, 1}};
                })},
        {"empty supply list", event(R"("type":"SUPPLY_USED","data":{"encounter":"inferno","items":[],"itemId":3})"),
         signal("SUPPLY_USED")},
        {"supplies only for supply types", event(R"("type":"WAVE","data":{"encounter":"inferno","itemId":3})"),
         signal("WAVE")},
        {"prayer impact from data, whatever the hits say",
         event(R"("type":"PRAYER_IMPACT","data":{"encounter":"inferno","source":"Jad","correct":"yes",)"
               R"("attackStyle":"magic","damage":[{"source":"b","amount":1,"correctPrayer":false}]})"),
         signal("PRAYER_IMPACT",
                [](auto& s) {
                    s.damage = {hit("b", 1, false)};
                    // A readable flag in data makes data the one source of the impact; the hit
                    // keeps its own flag but adds no second impact. Here attackStyle fills the
                    // style.
                    s.prayerImpacts = {{"Jad", "magic", std::nullopt, std::nullopt, true}};
                })},
        {"prayer impact without a readable flag uses the hits",
         event(R"("type":"PRAYER_IMPACT","data":{"encounter":"inferno","source":"Jad","correct":"y",)"
               R"("damage":[{"source":"b","amount":1,"correctPrayer":2},{"source":"c","amount":2}]})"),
         signal("PRAYER_IMPACT",
                [](auto& s) {
                    // "y" is no readable flag, so the hits are used instead. Numbers do count as
                    // flags, and the non-zero 2 reads as true.
                    s.damage = {hit("b", 1, true), hit("c", 2)};
                    s.prayerImpacts = {{"b", std::nullopt, std::nullopt, std::nullopt, true}};
                })},
        {"death keeps every hit",
         event(
             R"("type":"DEATH","data":{"encounter":"inferno","wave":69,"lastHits":[{"source":"a","amount":1},)"
             R"({"source":"b","amount":2},{"source":"c","amount":3},{"source":"d","amount":4},{"source":"e","amount":5}]})"),
         signal("DEATH",
                [](auto& s) {
                    s.wave = 69;
                    // The outcome follows from the upper-cased type; ATTEMPT_STARTED in a later
                    // row sets none.
                    s.outcome = AttemptOutcome::death;
                    // All five hits stay, in payload order, with no cap on the list.
                    s.damage = {hit("a", 1), hit("b", 2), hit("c", 3), hit("d", 4), hit("e", 5)};
                })},
        {"completion", event(R"("type":"COMPLETION","data":{"encounter":"inferno"})"),
         signal("COMPLETION", [](auto& s) { s.outcome = AttemptOutcome::completed; })},
        {"abandoned", event(R"("type":"attempt_abandoned","data":{"encounter":"inferno"})"),
         signal("ATTEMPT_ABANDONED", [](auto& s) { s.outcome = AttemptOutcome::abandoned; })},
        {"started has no outcome", event(R"("type":"ATTEMPT_STARTED","data":{"encounter":"inferno"})"),
         signal("ATTEMPT_STARTED")},
        {"top-level array",
         std::string("[").append(event(R"("type":"WAVE","data":{"encounter":"inferno"})")).append("]"), std::nullopt},
        {"not json", "wave 12", std::nullopt},
    };
    for (const auto& c : cases) {
        // Malformed text has to come back as an empty result too; an exception here would fail the
        // test and skip the remaining rows.
        EXPECT_EQ(AttemptEventParser::parse(c.payload, kFallback), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvane
