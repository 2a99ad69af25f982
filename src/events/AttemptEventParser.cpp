/*
 * Turns the JSON text of one combat-telemetry event into a ParsedAttemptSignal, or into nothing
 * when a required part is missing. parse picks the event, checks its category, id, type, data and
 * encounter, then upper-cases the type, which the helpers compare with fixed words. Hits are read
 * before prayer impacts because impacts can be derived from them. The key-list readers try
 * alternative spellings in order, so the leftmost readable key wins.
 */
#include "events/AttemptEventParser.h"

#include <fmt/core.h>

#include <initializer_list>

#include "events/EventPayload.h"
#include "events/EventSlug.h"
#include "events/LenientJson.h"
#include "events/MillisecondInstant.h"
#include "foundation/Json.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

using Keys = std::initializer_list<std::string_view>;

// The first key whose value reads as text; an empty string counts as missing.
std::optional<std::string> string(const Json& object, Keys keys) {
    for (const auto key : keys) {
        if (auto value = lenient::text(payload::find(&object, key))) {
            return value;
        }
    }
    return std::nullopt;
}

// A key that is present but does not read as an integer is passed over like a missing one, so a
// later key can still supply the value.
std::optional<std::int64_t> integer(const Json& object, Keys keys) {
    for (const auto key : keys) {
        if (auto value = lenient::integer(payload::find(&object, key))) {
            return value;
        }
    }
    return std::nullopt;
}

// A flag read as false ends the search; only an unreadable or missing one moves on to the next
// key.
std::optional<bool> flag(const Json& object, Keys keys) {
    for (const auto key : keys) {
        if (auto value = lenient::wordFlag(payload::find(&object, key))) {
            return value;
        }
    }
    return std::nullopt;
}

// A name wins over the number; with only sourceNpcId 415 the source becomes "NPC 415".
std::optional<std::string> sourceName(const Json& object) {
    if (auto name = string(object, {"source", "name"})) {
        return name;
    }
    if (const auto npc = integer(object, {"sourceNpcId"})) {
        return fmt::format("NPC {}", *npc);
    }
    return std::nullopt;
}

std::optional<ParsedAttemptHit> hit(const Json& object) {
    auto source = sourceName(object);
    const auto amount = integer(object, {"amount"});
    // Source and amount are the required parts. An amount of 0 is kept as a hit, a negative one
    // rejects it, and the other fields may stay unset.
    if (!source || !amount || *amount < 0) {
        return std::nullopt;
    }
    return ParsedAttemptHit{
        .source = std::move(*source),
        .amount = *amount,
        .attackStyle = string(object, {"attackStyle", "style"}),
        .expectedPrayer = string(object, {"expectedPrayer"}),
        .activePrayer = string(object, {"activePrayer", "prayer"}),
        .correctPrayer = flag(object, {"correctPrayer", "correct"}),
    };
}

std::vector<ParsedAttemptHit> hits(const Json& data) {
    const Json* list = payload::find(&data, "lastHits");
    // An unusable "lastHits" is treated like an absent one, so "damage" gets its turn; the test is
    // repeated below because list may now point there.
    if (list == nullptr || !payload::isArrayOfObjects(*list)) {
        list = payload::find(&data, "damage");
    }
    std::vector<ParsedAttemptHit> result;
    if (list == nullptr || !payload::isArrayOfObjects(*list)) {
        return result;
    }
    for (const Json& element : *list) {
        if (auto parsed = hit(element)) {
            result.push_back(std::move(*parsed));
        }
    }
    return result;
}

std::vector<ParsedAttemptSupply> supplies(const Json& data, const std::string& type) {
    std::vector<ParsedAttemptSupply> result;
    if (type != "SUPPLY_USED" && type != "SUPPLIES_USED") {
        return result;
    }
    std::vector<const Json*> items;
    const Json* list = payload::find(&data, "items");
    if (list != nullptr && payload::isArrayOfObjects(*list)) {
        for (const Json& element : *list) {
            items.push_back(&element);
        }
    } else {
        // Without a usable list, the data object itself is read as the one item used.
        items.push_back(&data);
    }
    for (const Json* item : items) {
        ParsedAttemptSupply supply{
            .itemID = integer(*item, {"itemId", "id"}),
            .itemName = string(*item, {"itemName", "name"}),
            .quantity = integer(*item, {"quantity"}).value_or(1),
        };
        // Either an id or a name identifies the supply. A missing quantity was read as 1 above,
        // while an explicit 0 or less drops the entry.
        if ((supply.itemID || supply.itemName) && supply.quantity > 0) {
            result.push_back(std::move(supply));
        }
    }
    return result;
}

std::vector<ParsedPrayerImpact> prayerImpacts(const Json& data, const std::string& type,
                                              const std::vector<ParsedAttemptHit>& damage) {
    // An event of this type with a source and a flag yields just its own impact. If either is
    // missing, control falls through to the hits, as for other types.
    if (type == "PRAYER_IMPACT") {
        auto source = sourceName(data);
        const auto correct = flag(data, {"correctPrayer", "correct"});
        if (source && correct) {
            return {ParsedPrayerImpact{
                .source = std::move(*source),
                .attackStyle = string(data, {"attackStyle", "style"}),
                .expectedPrayer = string(data, {"expectedPrayer"}),
                .activePrayer = string(data, {"activePrayer", "prayer"}),
                .correct = *correct,
            }};
        }
    }
    std::vector<ParsedPrayerImpact> result;
    for (const auto& hit : damage) {
        // Tests that the flag is present, not that it is true: of three hits with true, false and
        // no flag, the first two become impacts.
        if (hit.correctPrayer) {
            result.push_back({hit.source, hit.attackStyle, hit.expectedPrayer, hit.activePrayer, *hit.correctPrayer});
        }
    }
    return result;
}

// Types that do not end an attempt give nothing, which leaves the signal's outcome unset.
std::optional<AttemptOutcome> outcome(const std::string& type) {
    if (type == "ATTEMPT_COMPLETED" || type == "COMPLETION") {
        return AttemptOutcome::completed;
    }
    if (type == "DEATH") {
        return AttemptOutcome::death;
    }
    if (type == "ATTEMPT_ABANDONED") {
        return AttemptOutcome::abandoned;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ParsedAttemptSignal> AttemptEventParser::parse(std::string_view payloadJSON, Instant fallbackDate) {
    const auto top = payload::readObject(payloadJSON);
    if (!top) {
        return std::nullopt;
    }
    const Json* batchEvent = payload::firstBatchEvent(*top);
    // With a batch, only its first event is read. Its id, category, type and time must be in that
    // event, as the envelope is not searched for them.
    const Json& event = batchEvent != nullptr ? *batchEvent : *top;

    const Json* category = payload::find(&event, "category");
    if (category == nullptr || *category != "combat_telemetry") {
        return std::nullopt;
    }
    auto eventID = string(event, {"eventId", "id"});
    const auto rawType = string(event, {"type"});
    const Json* data = payload::find(&event, "data");
    if (!eventID || !rawType || data == nullptr || !data->is_object()) {
        return std::nullopt;
    }
    const auto encounter = string(*data, {"encounter", "encounterSlug"});
    if (!encounter) {
        return std::nullopt;
    }
    // Must come before the helpers below, which compare with upper-case words; a type sent as
    // "death" still gives the death outcome.
    std::string type = unicodeUppercased(*rawType);
    const auto at = integer(event, {"at"});
    auto damage = hits(*data);
    auto impacts = prayerImpacts(*data, type, damage);
    auto supplyUses = supplies(*data, type);
    // type is copied, not moved, because outcome(type) still reads it further down and members are
    // initialised in order.
    return ParsedAttemptSignal{
        .eventID = std::move(*eventID),
        .type = type,
        .encounterSlug = EventSlug::make(*encounter),
        .occurredAt = at ? instantFromMilliseconds(*at) : fallbackDate,
        .wave = integer(*data, {"wave"}),
        .elapsedMilliseconds = integer(*data, {"elapsedMs"}),
        .outcome = outcome(type),
        .damage = std::move(damage),
        .supplies = std::move(supplyUses),
        .prayerImpacts = std::move(impacts),
    };
}

}  // namespace orvane
