/*
 * Converts a checklist line to and from JSON, member by member; fromJson throws at the first
 * member that is missing or of the wrong type, so no half-read item is returned.
 */
#include "records/teaching/GameGuideChecklistItem.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// Copies the array in its order, duplicates included; an empty array gives an empty list.
std::vector<std::string> strings(const Json& object, std::string_view key) {
    std::vector<std::string> values;
    for (const Json& value : json::requireArray(json::requireMember(object, key), key)) {
        values.push_back(json::asString(value, key));
    }
    return values;
}

}  // namespace

GameGuideChecklistItem GameGuideChecklistItem::fromJson(const Json& value) {
    json::requireObject(value);
    GameGuideChecklistItem item;
    item.label = json::requireString(value, "label");
    for (const auto& [skill, level] : json::requireObject(json::requireMember(value, "skills"), "skills").items()) {
        // The skill's own name is passed as the key here, not "skills".
        item.skills[skill] = json::asInt(level, skill);
    }
    item.quests = strings(value, "quests");
    item.itemSlugs = strings(value, "itemSlugs");
    return item;
}

Json GameGuideChecklistItem::toJson() const {
    Json skillLevels = Json::object();
    for (const auto& [skill, level] : skills) {
        skillLevels[skill] = level;
    }
    return Json{{"label", label}, {"skills", skillLevels}, {"quests", quests}, {"itemSlugs", itemSlugs}};
}

}  // namespace orvane
