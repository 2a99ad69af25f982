/*
 * Builds goal targets from loose parts and converts them to and from JSON, where an absent member
 * is left out and reads back as absent.
 */
#include "records/goals/GoalTarget.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GoalTarget GoalTarget::make(std::optional<std::string> skill, std::optional<std::string> activity,
                            std::optional<std::int64_t> level, std::optional<std::int64_t> kc,
                            std::optional<std::int64_t> value) {
    GoalTarget target{std::move(skill), std::move(activity), level, kc};
    // Tests target.skill because the parameter has been moved from. With a skill and value 99,
    // level becomes 99, but an explicit 70 stays. With both skill and activity, value can fill
    // both numbers; with neither it is dropped.
    if (!target.level && target.skill) {
        target.level = value;
    }
    if (!target.kc && target.activity) {
        target.kc = value;
    }
    return target;
}

Json GoalTarget::toJson() const {
    Json object = Json::object();
    if (skill) {
        object["skill"] = *skill;
    }
    if (activity) {
        object["activity"] = *activity;
    }
    if (level) {
        object["level"] = *level;
    }
    if (kc) {
        object["kc"] = *kc;
    }
    return object;
}

GoalTarget GoalTarget::fromJson(const Json& object) {
    json::requireObject(object, "target");
    return {json::optionalString(object, "skill"), json::optionalString(object, "activity"),
            json::optionalInt(object, "level"), json::optionalInt(object, "kc")};
}

}  // namespace orvane
