/*
 * Scores content requirements and converts them to and from JSON. The two optional keys are
 * written only when they say something beyond the defaults, and reading starts from those same
 * defaults, so a missing key and a default value mean the same.
 */
#include "records/content/ContentRequirements.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

std::int64_t ContentRequirements::requirementScore() const {
    std::int64_t score = 0;
    for (const auto& [skill, level] : skills) {
        score += level;
    }
    // Levels 50 and 60 with two quests score 110 + 20 = 130. Quest points and listed do not count,
    // so unlisted content can score 0.
    return score + 10 * static_cast<std::int64_t>(quests.size());
}

Json ContentRequirements::toJson() const {
    Json skillsObject = Json::object();
    for (const auto& [skill, level] : skills) {
        skillsObject[skill] = level;
    }
    Json object{{"skills", skillsObject}, {"quests", quests}};
    if (questPoints) {
        object["quest_points"] = *questPoints;
    }
    if (!listed) {
        object["unlisted"] = true;
    }
    return object;
}

ContentRequirements ContentRequirements::fromJson(const Json& value) {
    json::requireObject(value);
    ContentRequirements requirements;
    const Json& skillsObject = json::requireObject(json::requireMember(value, "skills"), "skills");
    for (const auto& [skill, level] : skillsObject.items()) {
        requirements.skills[skill] = json::asInt(level, skill);
    }
    for (const Json& quest : json::requireArray(json::requireMember(value, "quests"), "quests")) {
        requirements.quests.push_back(json::asString(quest, "quests"));
    }
    // A key that is present goes to asInt even when its value is null.
    if (const auto points = value.find("quest_points"); points != value.end()) {
        requirements.questPoints = json::asInt(*points, "quest_points");
    }
    if (const auto unlisted = value.find("unlisted"); unlisted != value.end()) {
        // The JSON flag is the inverse of the field: "unlisted": true gives listed = false.
        requirements.listed = !json::asBool(*unlisted, "unlisted");
    }
    return requirements;
}

}  // namespace orvane
