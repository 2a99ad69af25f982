/*
 * Turns deaths into suggested encounter attempts by reading a region number out of each death's
 * JSON payload and looking it up in the catalog. The list method passes each death through the
 * single-death method, which checks the logged set, then the payload, then the catalog, and gives
 * nothing at the first check that fails. No state is kept between calls.
 */
#include "storage/player/DeathAttemptSuggestionMatcher.h"

#include <algorithm>
#include <utility>

#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

namespace {

bool equalsIgnoringASCIICase(std::string_view text, std::string_view expected) {
    return std::equal(text.begin(), text.end(), expected.begin(), expected.end(), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

// Null stands both for a missing key and for a value that is not an object, so a caller can go on
// to another place. The pointer refers into the given JSON and lasts no longer than it.
const Json* objectMember(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object()) {
        return nullptr;
    }
    return &*found;
}

}  // namespace

std::vector<DeathAttemptSuggestion> DeathAttemptSuggestionMatcher::suggestions(
    const std::vector<DeathEventRow>& deaths, const EncounterCatalog& catalog,
    const std::set<std::string>& alreadyLoggedDeathEventIDs) {
    std::vector<DeathAttemptSuggestion> suggestions;
    for (const auto& death : deaths) {
        if (auto found =
                suggestion(death.eventID, death.payloadJSON, death.occurredAt, catalog, alreadyLoggedDeathEventIDs)) {
            suggestions.push_back(std::move(*found));
        }
    }
    return suggestions;
}

std::optional<DeathAttemptSuggestion> DeathAttemptSuggestionMatcher::suggestion(
    const std::string& deathEventID, std::string_view payloadJSON, Instant occurredAt, const EncounterCatalog& catalog,
    const std::set<std::string>& alreadyLoggedDeathEventIDs) {
    if (alreadyLoggedDeathEventIDs.contains(deathEventID)) {
        return std::nullopt;
    }
    const auto region = regionID(payloadJSON);
    if (!region) {
        return std::nullopt;
    }
    const auto encounter = catalog.encounter(*region);
    if (!encounter) {
        return std::nullopt;
    }
    return DeathAttemptSuggestion{deathEventID, encounter->slug, encounter->title, *region, occurredAt};
}

std::optional<std::int64_t> DeathAttemptSuggestionMatcher::regionID(std::string_view payloadJSON) {
    // With exceptions turned off, broken text parses to a discarded value, which is no object and
    // so ends at the next check.
    const Json payload = Json::parse(payloadJSON, nullptr, false);
    if (!payload.is_object()) {
        return std::nullopt;
    }
    // A missing, empty or non-text type passes; only another event type fails.
    if (const auto type = payload.find("type"); type != payload.end()) {
        if (const auto text = lenient::text(&*type); text && !equalsIgnoringASCIICase(*text, "DEATH")) {
            return std::nullopt;
        }
    }
    const Json* location = nullptr;
    if (const Json* extra = objectMember(payload, "extra")) {
        location = objectMember(*extra, "location");
    }
    // The top-level object is read only when the nested one is missing:
    // {"extra":{"location":{}},"location":{"regionId":5}} gives no region, not 5.
    if (location == nullptr) {
        location = objectMember(payload, "location");
    }
    if (location == nullptr) {
        return std::nullopt;
    }
    const auto regionId = location->find("regionId");
    // Booleans are turned away here, so the result does not depend on how the lenient reader
    // treats them.
    if (regionId == location->end() || regionId->is_boolean()) {
        return std::nullopt;
    }
    // Numbers and signed decimal texts; blanks or other kinds read as absent.
    return lenient::integer(&*regionId);
}

}  // namespace orvane
