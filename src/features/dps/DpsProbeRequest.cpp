/*
 * Reads a probe request from JSON text, starting from the defaults of DpsProbeRequest and
 * overwriting only what the object supplies. Numbers out of range are clamped, while unknown slots
 * and choices are refused. Whether the item ids, monster and spell exist is not checked here,
 * since that takes the content pack's stats.
 */
#include "features/dps/DpsProbeRequest.h"

#include <algorithm>

#include "features/dps/DpsProbeError.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

constexpr std::int64_t kMinimumLevel = 1;
constexpr std::int64_t kMaximumLevel = 99;
constexpr std::int64_t kMaximumDistance = 10;

// An absent key leaves the level at the default it came in with. A given one is pulled into range,
// so 0 becomes 1 and 150 becomes 99.
void readLevel(const Json& object, std::string_view key, std::int64_t& level) {
    if (const auto value = json::optionalInt(object, key)) {
        level = std::clamp(*value, kMinimumLevel, kMaximumLevel);
    }
}

// An absent key yields the fallback, but a text that parse does not recognise is an error, so a
// misspelt style is never silently calculated as slash.
template <typename E, typename Parse>
E readChoice(const Json& object, std::string_view key, E fallback, Parse parse) {
    const auto text = json::optionalString(object, key);
    if (!text) {
        return fallback;
    }
    const auto value = parse(*text);
    if (!value) {
        throw DpsProbeError::invalidRequest(std::string(key) + " \"" + *text + "\" is not known");
    }
    return *value;
}

}  // namespace

DpsProbeRequest DpsProbeRequest::parse(std::string_view text) {
    DpsProbeRequest request;
    try {
        const Json object = json::parse(text);
        json::requireObject(object, "request");
        readLevel(object, "attack", request.attack);
        readLevel(object, "strength", request.strength);
        readLevel(object, "ranged", request.ranged);
        readLevel(object, "magic", request.magic);
        readLevel(object, "defence", request.defence);
        readLevel(object, "hitpoints", request.hitpoints);
        readLevel(object, "prayer_level", request.prayerLevel);
        if (const Json* equipment = json::member(object, "equipment")) {
            json::requireObject(*equipment, "equipment");
            for (const auto& [key, value] : equipment->items()) {
                // An unknown slot name throws from inside the try block. The handler below takes
                // only JsonDecodingError, so this message passes through unchanged.
                const auto slot = dpsEquipmentSlot(key);
                if (!slot) {
                    throw DpsProbeError::invalidRequest("equipment slot \"" + key + "\" is not known");
                }
                request.equipment[*slot] = json::asInt(value, key);
            }
        }
        // The monster is the one key without a default.
        request.monster = json::requireString(object, "monster");
        request.style = readChoice(object, "style", request.style, dpsCombatStyle);
        request.stance = readChoice(object, "stance", request.stance, dpsStance);
        request.potion = readChoice(object, "potion", request.potion, dpsPotionPreset);
        request.prayer = readChoice(object, "prayer", request.prayer, dpsPrayerPreset);
        request.spell = json::optionalString(object, "spell");
        request.onSlayerTask = json::optionalBool(object, "on_slayer_task").value_or(false);
        if (const auto distance = json::optionalInt(object, "distance")) {
            // The template argument is spelled out because the literal 1 is an int and clamp could
            // not deduce one common type.
            request.distanceTiles = std::clamp<std::int64_t>(*distance, 1, kMaximumDistance);
        }
    } catch (const JsonDecodingError& error) {
        // Decoding errors are rewrapped so that callers have a single exception type to handle for
        // a bad request.
        throw DpsProbeError::invalidRequest(error.what());
    }
    return request;
}

}  // namespace orvane
