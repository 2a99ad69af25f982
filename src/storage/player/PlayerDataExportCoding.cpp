/*
 * Turns a player-data export envelope into a JSON document and reads such a document back. Writing
 * goes down from the envelope through each profile to its lists, with one `toJson` overload per
 * record type; reading mirrors it with one function per type. The two halves meet only in the key
 * names, so a key changed on one side has to change on the other. Empty optionals are left out
 * when written and come back empty when missing. Reading throws at the first value it cannot
 * accept, so a caller gets a whole envelope or none.
 */
#include "storage/player/PlayerDataExportCoding.h"

#include <date/date.h>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// ---- writing

std::string instantText(Instant instant) {
    // Rounds down to whole seconds, which also keeps `%T` from printing a fraction: 12:00:00.750
    // is written as 12:00:00Z. A record read back can therefore be up to a second earlier than the
    // one exported.
    return date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(instant));
}

// An empty optional adds no key at all, not a null.
template <typename T>
void putOptional(Json& object, const char* key, const std::optional<T>& value) {
    if (value) {
        object[key] = *value;
    }
}

// Overload resolution prefers this plain function to the template for instants, so they are
// written as text by `instantText`.
void putOptional(Json& object, const char* key, const std::optional<Instant>& value) {
    if (value) {
        object[key] = instantText(*value);
    }
}

// The account type is written by name through `toString` and read back by `enumeration`, so
// renaming a value makes earlier exports unreadable.
Json toJson(const PlayerProfile& profile) {
    Json object{{"id", profile.id},
                {"name", profile.name},
                {"accountType", toString(profile.accountType)},
                {"isActive", profile.isActive},
                {"isArchived", profile.isArchived},
                {"createdAt", instantText(profile.createdAt)},
                {"updatedAt", instantText(profile.updatedAt)}};
    putOptional(object, "rsn", profile.rsn);
    return object;
}

Json toJson(const HiscoreSnapshot& snapshot) {
    // Starts as an array, so a snapshot without skills still writes an empty list; the reader asks
    // for the key in every snapshot.
    Json skills = Json::array();
    for (const auto& skill : snapshot.skills) {
        Json line{{"name", skill.name}, {"level", skill.level}, {"xp", skill.xp}};
        putOptional(line, "rank", skill.rank);
        skills.push_back(std::move(line));
    }
    Json activities = Json::array();
    for (const auto& activity : snapshot.activities) {
        // Rank and score are both optional here, whereas a skill always carries its level and
        // experience.
        Json line{{"name", activity.name}};
        putOptional(line, "rank", activity.rank);
        putOptional(line, "score", activity.score);
        activities.push_back(std::move(line));
    }
    return {{"id", snapshot.id},
            {"profileID", snapshot.profileID},
            {"fetchedAt", instantText(snapshot.fetchedAt)},
            {"endpoint", snapshot.endpoint},
            {"rawJSON", snapshot.rawJSON},
            {"skills", std::move(skills)},
            {"activities", std::move(activities)}};
}

// `valueJSON` is written as one string and not as nested JSON, because `fact` reads it back with
// `requireString`.
Json toJson(const FactObservation& fact) {
    return {{"id", fact.id},
            {"profileID", fact.profileID},
            {"entityType", fact.entityType},
            {"entityKey", fact.entityKey},
            {"factKey", fact.factKey},
            {"valueJSON", fact.valueJSON},
            {"source", toString(fact.source)},
            {"observedAt", instantText(fact.observedAt)},
            {"pinned", fact.pinned}};
}

// The target has a format of its own, written by its `toJson` and read by `GoalTarget::fromJson`.
// A goal without a completion time has no `completedAt` key.
Json toJson(const PlayerGoal& goal) {
    Json milestones = Json::array();
    for (const auto& milestone : goal.milestones) {
        milestones.push_back(
            {{"id", milestone.id}, {"title", milestone.title}, {"isDone", milestone.isDone}, {"sort", milestone.sort}});
    }
    Json object{{"id", goal.id},
                {"profileID", goal.profileID},
                {"type", toString(goal.type)},
                {"title", goal.title},
                {"target", goal.target.toJson()},
                {"state", toString(goal.state)},
                {"sort", goal.sort},
                {"createdAt", instantText(goal.createdAt)},
                {"milestones", std::move(milestones)}};
    putOptional(object, "completedAt", goal.completedAt);
    return object;
}

// Gives an object with two members, the routine with its steps and, beside it, the list of runs.
// `routineExport` expects this same nesting.
Json toJson(const RoutineExport& entry) {
    const auto& routine = entry.routine;
    Json steps = Json::array();
    for (const auto& step : routine.steps) {
        Json object{{"id", step.id}, {"title", step.title}, {"sort", step.sort}, {"isDone", step.isDone}};
        putOptional(object, "note", step.note);
        putOptional(object, "itemsNote", step.itemsNote);
        putOptional(object, "locationHint", step.locationHint);
        steps.push_back(std::move(object));
    }
    Json routineObject{{"id", routine.id},
                       {"profileID", routine.profileID},
                       {"title", routine.title},
                       {"cadence", toString(routine.cadence)},
                       {"isArchived", routine.isArchived},
                       {"sort", routine.sort},
                       {"steps", std::move(steps)},
                       {"isCompleteForRun", routine.isCompleteForRun},
                       {"currentRunKey", routine.currentRunKey}};
    putOptional(routineObject, "emoji", routine.emoji);
    putOptional(routineObject, "weeklyResetDay", routine.weeklyResetDay);
    putOptional(routineObject, "templateSlug", routine.templateSlug);
    Json runs = Json::array();
    for (const auto& run : entry.runs) {
        Json object{{"routineID", run.routineID}, {"runDate", run.runDate}, {"startedAt", instantText(run.startedAt)}};
        putOptional(object, "completedAt", run.completedAt);
        runs.push_back(std::move(object));
    }
    return {{"routine", std::move(routineObject)}, {"runs", std::move(runs)}};
}

Json toJson(const GrowTimer& timer) {
    return {{"id", timer.id},
            {"profileID", timer.profileID},
            {"kind", timer.kind},
            {"label", timer.label},
            {"startedAt", instantText(timer.startedAt)},
            {"readyAt", instantText(timer.readyAt)},
            {"isNotified", timer.isNotified},
            {"isDismissed", timer.isDismissed}};
}

// The `toJson` overloads have to be declared above this template: they sit in the unnamed
// namespace, where argument-dependent lookup would not find later ones.
template <typename T>
Json arrayOf(const std::vector<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) {
        array.push_back(toJson(value));
    }
    return array;
}

// ---- reading

Instant instant(const Json& object, std::string_view key) {
    // Reads more than `instantText` writes, since fractions of a second are accepted too. The
    // error names the key and quotes the text.
    const auto text = json::requireString(object, key);
    // UTC with "Z", whole seconds or with a fraction; no offsets.
    const auto value = DatabaseDateCoding::date(text);
    if (!value) {
        throw JsonDecodingError(std::string(key), "expected a UTC instant, got " + text);
    }
    return *value;
}

// Only a missing member gives an empty result; one that is there but malformed still throws.
std::optional<Instant> optionalInstant(const Json& object, std::string_view key) {
    if (json::member(object, key) == nullptr) {
        return std::nullopt;
    }
    return instant(object, key);
}

// An unknown name is an error and never falls back to a default, so a record is not changed
// silently on its way in.
template <typename E>
E enumeration(const Json& object, std::string_view key) {
    const auto text = json::requireString(object, key);
    const auto value = fromString<E>(text);
    if (!value) {
        throw JsonDecodingError(std::string(key), "unknown value " + text);
    }
    return *value;
}

// Hiscores ranks and scores: a negative number means unranked.
std::optional<std::int64_t> rankLike(const Json& object, std::string_view key) {
    // Zero is kept and -1 becomes empty. Written out again, that -1 leaves no key.
    const auto value = json::optionalInt(object, key);
    return value && *value >= 0 ? value : std::nullopt;
}

const Json& array(const Json& object, std::string_view key) {
    return json::requireArray(json::requireMember(object, key), key);
}

// The element type of the result is whatever `read` returns, so functions and lambdas both fit.
// The order of the list is kept.
template <typename Read>
auto each(const Json& object, std::string_view key, Read read) {
    std::vector<decltype(read(std::declval<const Json&>()))> values;
    for (const auto& element : array(object, key)) {
        // Checked before `read` runs, so a list entry that is not an object is reported under the
        // list's key.
        json::requireObject(element, key);
        values.push_back(read(element));
    }
    return values;
}

// The braces fill the struct by position, so the calls follow its member order and not the order
// in which the keys are written. They also run left to right, so of several bad fields the first
// one here is reported.
PlayerProfile profile(const Json& o) {
    json::requireObject(o, "profile");
    return {json::requireString(o, "id"),     json::requireString(o, "name"),
            json::optionalString(o, "rsn"),   enumeration<AccountType>(o, "accountType"),
            json::requireBool(o, "isActive"), json::requireBool(o, "isArchived"),
            instant(o, "createdAt"),          instant(o, "updatedAt")};
}

HiscoreSnapshot snapshot(const Json& o) {
    return {json::requireString(o, "id"),
            json::requireString(o, "profileID"),
            instant(o, "fetchedAt"),
            json::requireString(o, "endpoint"),
            json::requireString(o, "rawJSON"),
            each(o, "skills",
                 [](const Json& s) {
                     // The rank comes second in `HiscoreSkill`, before level and experience,
                     // although the writer adds its key last. Level and experience go through
                     // `requireInt`, so a negative number there is not turned into an empty value.
                     return HiscoreSkill{json::requireString(s, "name"), rankLike(s, "rank"),
                                         json::requireInt(s, "level"), json::requireInt(s, "xp")};
                 }),
            each(o, "activities", [](const Json& a) {
                return HiscoreActivity{json::requireString(a, "name"), rankLike(a, "rank"), rankLike(a, "score")};
            })};
}

FactObservation fact(const Json& o) {
    return {json::requireString(o, "id"),         json::requireString(o, "profileID"),
            json::requireString(o, "entityType"), json::requireString(o, "entityKey"),
            json::requireString(o, "factKey"),    json::requireString(o, "valueJSON"),
            enumeration<FactSource>(o, "source"), instant(o, "observedAt"),
            json::requireBool(o, "pinned")};
}

PlayerGoal goal(const Json& o) {
    return {json::requireString(o, "id"),
            json::requireString(o, "profileID"),
            enumeration<GoalType>(o, "type"),
            json::requireString(o, "title"),
            GoalTarget::fromJson(json::requireMember(o, "target")),
            enumeration<GoalState>(o, "state"),
            json::requireInt(o, "sort"),
            instant(o, "createdAt"),
            optionalInstant(o, "completedAt"),
            each(o, "milestones", [](const Json& m) {
                return GoalMilestone{json::requireString(m, "id"), json::requireString(m, "title"),
                                     json::requireBool(m, "isDone"), json::requireInt(m, "sort")};
            })};
}

// The completion flags and `currentRunKey` are taken as written, not worked out again from the
// runs.
RoutineExport routineExport(const Json& o) {
    const auto& r = json::requireObject(json::requireMember(o, "routine"), "routine");
    PlayerRoutine routine{json::requireString(r, "id"),
                          json::requireString(r, "profileID"),
                          json::requireString(r, "title"),
                          json::optionalString(r, "emoji"),
                          enumeration<RoutineCadence>(r, "cadence"),
                          json::optionalInt(r, "weeklyResetDay"),
                          json::optionalString(r, "templateSlug"),
                          json::requireBool(r, "isArchived"),
                          json::requireInt(r, "sort"),
                          each(r, "steps",
                               [](const Json& s) {
                                   return RoutineStep{json::requireString(s, "id"),
                                                      json::requireString(s, "title"),
                                                      json::optionalString(s, "note"),
                                                      json::optionalString(s, "itemsNote"),
                                                      json::optionalString(s, "locationHint"),
                                                      json::requireInt(s, "sort"),
                                                      json::requireBool(s, "isDone")};
                               }),
                          json::requireBool(r, "isCompleteForRun"),
                          json::requireString(r, "currentRunKey")};
    // The runs lie beside the routine, so they are read from `o` and not from `r`.
    return {std::move(routine), each(o, "runs", [](const Json& run) {
                return RoutineRunHistory{json::requireString(run, "routineID"), json::requireString(run, "runDate"),
                                         instant(run, "startedAt"), optionalInstant(run, "completedAt")};
            })};
}

// `readyAt` is taken from the document and not computed from the start, so the timer keeps the
// instant it was exported with.
GrowTimer timer(const Json& o) {
    return {json::requireString(o, "id"),
            json::requireString(o, "profileID"),
            json::requireString(o, "kind"),
            json::requireString(o, "label"),
            instant(o, "startedAt"),
            instant(o, "readyAt"),
            json::requireBool(o, "isNotified"),
            json::requireBool(o, "isDismissed")};
}

PlayerProfileExport profileExport(const Json& o) {
    std::map<std::string, std::string> settings;
    // Setting names are free-form, so the object's members are walked instead of looked up. Each
    // value goes through `asString` with its own name as the key for errors.
    for (const auto& [key, value] : json::requireObject(json::requireMember(o, "settings"), "settings").items()) {
        settings.emplace(key, json::asString(value, key));
    }
    // The reader functions are passed to `each` by name, so these lists become vectors of the
    // matching record types. The lists and the settings object must all be present, even when
    // empty.
    return {profile(json::requireMember(o, "profile")),
            each(o, "snapshots", snapshot),
            each(o, "facts", fact),
            each(o, "goals", goal),
            each(o, "routines", routineExport),
            each(o, "grow_timers", timer),
            std::move(settings)};
}

}  // namespace

Json PlayerDataExportCoding::toJson(const PlayerDataExportEnvelope& envelope) {
    Json profiles = Json::array();
    for (const auto& entry : envelope.profiles) {
        // The qualification is needed: inside this member function the class's own `toJson` hides
        // the overloads for single records. `arrayOf` stands outside the class and needs none.
        profiles.push_back({{"profile", orvane::toJson(entry.profile)},
                            {"snapshots", arrayOf(entry.snapshots)},
                            {"facts", arrayOf(entry.facts)},
                            {"goals", arrayOf(entry.goals)},
                            {"routines", arrayOf(entry.routines)},
                            {"grow_timers", arrayOf(entry.growTimers)},
                            {"settings", entry.settings}});
    }
    // The version, time and app version come from the envelope, so the caller fills them in before
    // encoding.
    return {{"format_version", envelope.formatVersion},
            {"exported_at", instantText(envelope.exportedAt)},
            {"app_version", envelope.appVersion},
            {"profiles", std::move(profiles)}};
}

// Reads the keys it knows by name and passes over others. `format_version` is handed on in the
// result, and no step here depends on its value.
PlayerDataExportEnvelope PlayerDataExportCoding::envelope(const Json& document) {
    json::requireObject(document, "envelope");
    return {json::requireInt(document, "format_version"), instant(document, "exported_at"),
            json::requireString(document, "app_version"), each(document, "profiles", profileExport)};
}

}  // namespace orvane
