/*
 * Finds type, player name and external id by trying lists of keys in the first batch event, in
 * "extra" and at the top level. Where no id is found, parse uses the SHA-256 hex of the whole
 * text, so equal texts share an id. splitConnectBatch yields texts that keep the envelope around
 * one event, a shape parse can read by itself. normalizedRSN stands apart: parse leaves the name
 * as received.
 */
#include "events/PlayerEventParser.h"

#include <initializer_list>
#include <optional>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "events/BatchEventIDs.h"
#include "events/EventPayload.h"
#include "events/HeaderText.h"
#include "foundation/Digest.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

using Keys = std::initializer_list<std::string_view>;

// Pointers into the tree that parse holds, so a Places must not outlive it. extra is null when the
// payload's "extra" is missing or no object.
struct Places {
    const Json* event;
    const Json* extra;
    const Json* top;
};

// The place counts before the key: a name under "player" in the event beats one under "playerName"
// at the top level.
std::optional<std::string> firstFound(const Places& places, Keys eventKeys, Keys extraKeys, Keys topKeys) {
    if (auto value = headerText(places.event, eventKeys)) {
        return value;
    }
    if (auto value = headerText(places.extra, extraKeys)) {
        return value;
    }
    return headerText(places.top, topKeys);
}

}  // namespace

ParsedPlayerEvent PlayerEventParser::parse(std::string_view payloadJSON) {
    const auto top = payload::readObject(payloadJSON);
    if (!top) {
        return {.externalID = sha256Hex(payloadJSON), .type = std::nullopt, .rsn = std::nullopt, .hasParseError = true};
    }
    const Json* extra = payload::find(&*top, "extra");
    const Places places{payload::firstBatchEvent(*top), extra != nullptr && extra->is_object() ? extra : nullptr,
                        &*top};

    // The top level names the type before "extra": a Dink chat notification
    // carries its own chat-message "type" inside "extra".
    auto type = headerText(places.event, {"type"});
    if (!type) {
        type = headerText(places.top, {"type", "eventType"});
    }
    if (!type) {
        type = headerText(places.extra, {"type", "eventType", "event"});
    }
    auto rsn = firstFound(places, {"rsn", "playerName", "player"}, {"playerName", "rsn", "player", "characterName"},
                          {"playerName", "rsn", "player"});
    // "batchId" is tried only at the top level and after "eventId", so a batch's own id serves
    // when neither its first event nor "extra" has one.
    auto externalID = firstFound(places, {"eventId", "id"}, {"eventId", "id"}, {"eventId", "batchId", "id"});
    return {
        .externalID = externalID ? std::move(*externalID) : sha256Hex(payloadJSON),
        .type = type ? std::optional(unicodeUppercased(*type)) : std::nullopt,
        .rsn = std::move(rsn),
        .hasParseError = false,
    };
}

std::vector<std::string> PlayerEventParser::splitConnectBatch(std::string_view payloadJSON) {
    auto envelope = payload::readObject(payloadJSON);
    const Json* events = envelope ? payload::find(&*envelope, "events") : nullptr;
    if (events == nullptr || !payload::isArrayOfObjects(*events)) {
        return {std::string(payloadJSON)};
    }
    if (events->empty()) {
        return {};
    }
    // A single event needs no split, so the text is returned byte for byte and a hash taken from
    // it stays the same.
    if (events->size() == 1) {
        return {std::string(payloadJSON)};
    }
    // Must run before the split, while the events still stand side by side and their positions can
    // be told.
    BatchEventIDs::assign(*envelope);
    // The envelope's other keys stay and are repeated in each text; only "events" is replaced in
    // each round.
    const Json batch = std::move((*envelope)["events"]);
    std::vector<std::string> texts;
    texts.reserve(batch.size());
    for (const Json& event : batch) {
        (*envelope)["events"] = Json::array({event});
        texts.push_back(json::dumpCompact(*envelope));
    }
    return texts;
}

std::string PlayerEventParser::normalizedRSN(std::string_view rsn) {
    const auto lower = icu::UnicodeString::fromUTF8(unicodeLowercased(rsn));
    icu::UnicodeString kept;
    // Steps by code point, not by UTF-16 unit, so a surrogate pair is kept or dropped whole.
    // "Iron_Man 7" gives "ironman7".
    for (int32_t i = 0; i < lower.length();) {
        const UChar32 c = lower.char32At(i);
        if (!u_isUWhiteSpace(c) && c != U'_' && c != U'-') {
            kept.append(c);
        }
        i += U16_LENGTH(c);
    }
    std::string result;
    kept.toUTF8String(result);
    return result;
}

}  // namespace orvane
