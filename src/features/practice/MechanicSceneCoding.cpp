/*
 * Converts lessons between JSON and the scene structs in both directions. Decoding descends from
 * scene to arena, actors and timeline, then to the actions of each moment, and the first failed
 * check throws out of the whole descent. Encoding walks the same shape and writes the same keys,
 * so a decoded scene can be written and read back. Only types and presence are checked here, not
 * whether ids, ticks or tiles make sense together.
 */
#include "features/practice/MechanicSceneCoding.h"

#include <string>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::MechanicSceneCoding {
namespace {

// Reads a list of any length, including an empty one; pairs of coordinates are not enforced here.
// The name in what is passed on to each check, so an error inside the list is reported under its
// key.
std::vector<std::int64_t> sceneIntegers(const Json& value, std::string_view what) {
    std::vector<std::int64_t> numbers;
    for (const Json& element : json::requireArray(value, what)) {
        numbers.push_back(json::asInt(element, what));
    }
    return numbers;
}

MechanicSceneArena decodeSceneArena(const Json& value) {
    const Json& object = json::requireObject(value, "arena");
    MechanicSceneArena arena;
    // Width and height are taken as they come, so zero and negative values pass; the drawing loops
    // simply produce no tiles for them.
    arena.width = json::requireInt(object, "width");
    arena.height = json::requireInt(object, "height");
    for (const Json& entry : json::requireArray(json::requireMember(object, "blocked"), "blocked")) {
        // Short entries are kept rather than rejected, because isBlocked() in the drawing code
        // skips those with fewer than two numbers.
        arena.blocked.push_back(sceneIntegers(entry, "blocked"));
    }
    return arena;
}

MechanicSceneActor decodeSceneActor(const Json& value) {
    const Json& object = json::requireObject(value, "actors");
    MechanicSceneActor actor;
    actor.id = json::requireString(object, "id");
    actor.kind = json::requireString(object, "kind");
    actor.label = json::requireString(object, "label");
    actor.size = json::requireInt(object, "size");
    // The spawn list is required but may have any length. It becomes the actor's position when
    // playback restarts.
    actor.spawn = sceneIntegers(json::requireMember(object, "spawn"), "spawn");
    return actor;
}

MechanicSceneMoment decodeSceneMoment(const Json& value) {
    const Json& object = json::requireObject(value, "timeline");
    MechanicSceneMoment moment;
    // Ticks may be unsorted or repeated. Order in the file is preserved, and playback searches the
    // whole timeline for a matching tick.
    moment.tick = json::requireInt(object, "tick");
    for (const Json& action : json::requireArray(json::requireMember(object, "actions"), "actions")) {
        moment.actions.push_back(decodeAction(action));
    }
    return moment;
}

Json sceneIntegerArray(const std::vector<std::int64_t>& numbers) {
    // Starting from an explicit array keeps an empty list as [], which requireArray() needs when
    // the text is read back.
    Json array = Json::array();
    for (const std::int64_t number : numbers) {
        array.push_back(number);
    }
    return array;
}

}  // namespace

MechanicSceneAction decodeAction(const Json& value) {
    const Json& object = json::requireObject(value, "actions");
    MechanicSceneAction action;
    // Any string is accepted as a kind, so a new kind of action doesn't make the file unreadable.
    action.kind = json::requireString(object, "kind");
    action.actor = json::optionalString(object, "actor");
    action.target = json::optionalString(object, "target");
    action.style = json::optionalString(object, "style");
    action.text = json::optionalString(object, "text");
    action.travelTicks = json::optionalInt(object, "travelTicks");
    // An absent key leaves destination unset, and playback then ignores a move. A present but
    // empty list is different: it sets destination to an empty vector, which encodeAction() writes
    // back as [].
    if (const Json* to = json::member(object, "to")) {
        action.destination = sceneIntegers(*to, "to");
    }
    return action;
}

MechanicScene decodeScene(const Json& value) {
    const Json& object = json::requireObject(value, "scenes");
    MechanicScene scene;
    scene.id = json::requireString(object, "id");
    scene.boss = json::requireString(object, "boss");
    scene.title = json::requireString(object, "title");
    scene.summary = json::requireString(object, "summary");
    scene.verification = json::requireString(object, "verification");
    scene.sourceURL = json::requireString(object, "sourceUrl");
    // Nested parts are looked up with requireMember() first, so a missing arena, actor list or
    // timeline fails just as a badly typed one does.
    scene.arena = decodeSceneArena(json::requireMember(object, "arena"));
    for (const Json& actor : json::requireArray(json::requireMember(object, "actors"), "actors")) {
        scene.actors.push_back(decodeSceneActor(actor));
    }
    for (const Json& moment : json::requireArray(json::requireMember(object, "timeline"), "timeline")) {
        scene.timeline.push_back(decodeSceneMoment(moment));
    }
    return scene;
}

Json encodeAction(const MechanicSceneAction& action) {
    Json object{{"kind", action.kind}};
    // Each optional is tested for presence, not for content: an empty string is still written,
    // while an unset field leaves no key. That keeps the two cases distinct after a round trip.
    if (action.actor) {
        object["actor"] = *action.actor;
    }
    if (action.target) {
        object["target"] = *action.target;
    }
    if (action.style) {
        object["style"] = *action.style;
    }
    if (action.text) {
        object["text"] = *action.text;
    }
    if (action.travelTicks) {
        object["travelTicks"] = *action.travelTicks;
    }
    if (action.destination) {
        object["to"] = sceneIntegerArray(*action.destination);
    }
    return object;
}

Json encodeScene(const MechanicScene& scene) {
    // The nested lists are built first and placed into the scene object at the end. Each starts as
    // an explicit array, so a lesson with no blocked tiles still carries the key that decoding
    // requires.
    Json blocked = Json::array();
    for (const auto& entry : scene.arena.blocked) {
        blocked.push_back(sceneIntegerArray(entry));
    }
    Json actors = Json::array();
    for (const auto& actor : scene.actors) {
        actors.push_back(Json{{"id", actor.id},
                              {"kind", actor.kind},
                              {"label", actor.label},
                              {"size", actor.size},
                              {"spawn", sceneIntegerArray(actor.spawn)}});
    }
    Json timeline = Json::array();
    for (const auto& moment : scene.timeline) {
        Json actions = Json::array();
        // Actions keep their order because playback lets a later move, form or text override an
        // earlier one in the same tick.
        for (const auto& action : moment.actions) {
            actions.push_back(encodeAction(action));
        }
        timeline.push_back(Json{{"tick", moment.tick}, {"actions", std::move(actions)}});
    }
    return Json{{"id", scene.id},
                {"boss", scene.boss},
                {"title", scene.title},
                {"summary", scene.summary},
                {"verification", scene.verification},
                {"sourceUrl", scene.sourceURL},
                {"arena", {{"width", scene.arena.width}, {"height", scene.arena.height}, {"blocked", blocked}}},
                {"actors", std::move(actors)},
                {"timeline", std::move(timeline)}};
}

}  // namespace orvane::MechanicSceneCoding
