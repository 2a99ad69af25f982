/*
 * Turns parsed and derived ingest results into JSON objects for printing. Both functions build an
 * object of their own and share only the helper for optional values, so they can be called in
 * either order. A value that is unset gets no key at all, which a reader can tell apart from one
 * that is set but zero or empty.
 */
#include "IngestToolOutput.h"

#include "foundation/Json.h"

namespace orvane::tools {

namespace {

template <typename T>
void setIfPresent(Json& object, const char* key, const std::optional<T>& value) {
    if (value) {
        object[key] = *value;
    }
}

}  // namespace

Json parsedEventJson(const ParsedPlayerEvent& event) {
    Json json{{"externalID", event.externalID}, {"hasParseError", event.hasParseError}};
    setIfPresent(json, "type", event.type);
    setIfPresent(json, "rsn", event.rsn);
    return json;
}

Json derivedWritesJson(const DerivedEventWrites& writes) {
    // Starts as an object so that writes with nothing set print as {} and not as null.
    Json json = Json::object();
    if (const auto& kc = writes.killCount) {
        json["killCount"] = Json{{"bossName", kc->bossName},
                                 {"bossSlug", kc->bossSlug},
                                 {"count", kc->count},
                                 {"isPersonalBest", kc->isPersonalBest}};
        // Must follow the assignment above, which replaces the whole member and would drop a key
        // added earlier.
        setIfPresent(json["killCount"], "seconds", kc->seconds);
    }
    // An empty list leaves the key out instead of printing [].
    if (!writes.levels.empty()) {
        json["levels"] = Json::array();
        for (const auto& level : writes.levels) {
            Json entry{{"skill", level.skill}, {"level", level.level}};
            setIfPresent(entry, "xp", level.xp);
            setIfPresent(entry, "boostedLevel", level.boostedLevel);
            json["levels"].push_back(std::move(entry));
        }
    }
    if (const auto& completion = writes.completion) {
        json["completion"] = Json{{"entityType", completion->entityType},
                                  {"entityKey", completion->entityKey},
                                  {"completed", completion->completed}};
    }
    if (writes.collectionLog) {
        json["collectionLog"] = Json{{"itemName", writes.collectionLog->itemName}};
    }
    if (writes.pet) {
        json["pet"] = Json{{"petName", writes.pet->petName}};
    }
    if (const auto& loot = writes.loot) {
        json["loot"] = Json{{"items", loot->items}, {"valueGP", loot->valueGP}};
        setIfPresent(json["loot"], "npcName", loot->npcName);
    }
    if (const auto& death = writes.death) {
        // A death without details still gives an empty object, so it differs from no death.
        json["death"] = Json::object();
        setIfPresent(json["death"], "killer", death->killer);
        setIfPresent(json["death"], "location", death->location);
        setIfPresent(json["death"], "valueLostGP", death->valueLostGP);
    }
    return json;
}

}  // namespace orvane::tools
