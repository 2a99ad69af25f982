/*
 * Decodes the hiscores reply and writes it back. Text goes through decode to fromJson, which hands
 * each list to a shared row template that calls the row type's own fromJson. The thin named
 * functions expose that template to the snapshot code while it stays private here.
 */
#include "records/hiscores/HiscoresPayload.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// Reads a required array in order. Nothing is caught, so one bad row fails the whole list instead
// of being skipped.
template <typename Row>
std::vector<Row> rows(const Json& object, std::string_view key) {
    const Json& array = json::requireArray(json::requireMember(object, key), key);
    std::vector<Row> result;
    result.reserve(array.size());
    for (const Json& element : array) {
        result.push_back(Row::fromJson(element));
    }
    return result;
}

template <typename Row>
Json rowsJson(const std::vector<Row>& rows) {
    // Starting from an array makes an empty list write as [] and not null, which the array check
    // on reading relies on.
    Json array = Json::array();
    for (const Row& row : rows) {
        array.push_back(row.toJson());
    }
    return array;
}

}  // namespace

std::vector<HiscoreSkill> hiscoreSkills(const Json& object) { return rows<HiscoreSkill>(object, "skills"); }
std::vector<HiscoreActivity> hiscoreActivities(const Json& object) {
    return rows<HiscoreActivity>(object, "activities");
}
Json hiscoreRowsJson(const std::vector<HiscoreSkill>& skills) { return rowsJson(skills); }
Json hiscoreRowsJson(const std::vector<HiscoreActivity>& activities) { return rowsJson(activities); }

HiscoresPayload HiscoresPayload::fromJson(const Json& object) {
    json::requireObject(object);
    return HiscoresPayload{
        .name = json::optionalString(object, "name"),
        .skills = hiscoreSkills(object),
        .activities = hiscoreActivities(object),
    };
}

HiscoresPayload HiscoresPayload::decode(std::string_view text) { return fromJson(json::parse(text)); }

Json HiscoresPayload::toJson() const {
    Json object = {{"skills", hiscoreRowsJson(skills)}, {"activities", hiscoreRowsJson(activities)}};
    // An empty but present name is still written.
    if (name) {
        object["name"] = *name;
    }
    return object;
}

}  // namespace orvane
