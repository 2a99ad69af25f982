/*
 * Maps a milestone's requirements to and from JSON. Reading starts from an empty struct and fills
 * in just the keys it finds, so a missing key keeps its default. Writing builds the nested lists
 * first and then moves them into the result.
 */
#include "records/goals/GoalTemplateMilestoneRequirements.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GoalTemplateMilestoneRequirements GoalTemplateMilestoneRequirements::fromJson(const Json& value) {
    json::requireObject(value);
    GoalTemplateMilestoneRequirements requirements;
    if (const Json* skills = json::member(value, "skills")) {
        for (const auto& [skill, level] : json::requireObject(*skills, "skills").items()) {
            // The skill name is the object key and also the label given to asInt.
            requirements.skills[skill] = json::asInt(level, skill);
        }
    }
    if (const Json* quests = json::member(value, "quests")) {
        for (const Json& quest : json::requireArray(*quests, "quests")) {
            requirements.quests.push_back(json::asString(quest, "quests"));
        }
    }
    if (const Json* facts = json::member(value, "facts")) {
        for (const Json& fact : json::requireArray(*facts, "facts")) {
            json::requireObject(fact, "facts");
            // Once a fact is listed, its kind and slug must be there; a missing count stays empty
            // rather than becoming 0.
            requirements.facts.push_back({json::requireString(fact, "kind"), json::requireString(fact, "slug"),
                                          json::optionalInt(fact, "count")});
        }
    }
    requirements.manual = json::optionalBool(value, "manual").value_or(false);
    return requirements;
}

Json GoalTemplateMilestoneRequirements::toJson() const {
    Json factList = Json::array();
    for (const auto& fact : facts) {
        Json object = {{"kind", fact.kind}, {"slug", fact.slug}};
        // Tests presence, not value, so a count of 0 is still written.
        if (fact.count) {
            object["count"] = *fact.count;
        }
        factList.push_back(std::move(object));
    }
    // Created as an object up front so that no skills gives {} and not null.
    Json skillLevels = Json::object();
    for (const auto& [skill, level] : skills) {
        skillLevels[skill] = level;
    }
    return {{"skills", std::move(skillLevels)}, {"quests", quests}, {"facts", std::move(factList)}, {"manual", manual}};
}

}  // namespace orvane
