/*
 * Converts the levels and items of a preset to JSON text and back. Encoding builds an object,
 * dumps it and then checks the text; decoding checks the text before parsing it. Both loadout
 * directions drop ids below 1, so an empty slot is simply an absent key.
 */
#include "records/dps/DpsLoadoutPreset.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/Utf8Validation.h"
#include "records/dps/DpsLoadoutCodecError.h"

namespace orvane {

std::string DpsLoadoutPreset::encodeLevels(const DpsLoadoutLevels& levels) {
    Json object{
        {"attack", levels.attack}, {"strength", levels.strength}, {"ranged", levels.ranged}, {"magic", levels.magic}};
    if (levels.prayer) {
        object["prayer"] = *levels.prayer;
    }
    auto text = json::dumpCompact(object);
    if (!isValidUtf8(text)) {
        throw DpsLoadoutCodecError::encodingFailed("levels_json");
    }
    return text;
}

std::string DpsLoadoutPreset::encodeLoadout(const Loadout& loadout) {
    // Starts as an object so that a loadout without items still encodes as one, which
    // decodeLoadout requires.
    Json object = Json::object();
    for (const auto& [slot, itemID] : loadout) {
        if (itemID > 0) {
            object[std::string(toString(slot))] = itemID;
        }
    }
    auto text = json::dumpCompact(object);
    if (!isValidUtf8(text)) {
        throw DpsLoadoutCodecError::encodingFailed("loadout_json");
    }
    return text;
}

DpsLoadoutLevels DpsLoadoutPreset::decodeLevels(const std::string& text) {
    // Checked before parsing so that bad bytes are reported under the column name.
    if (!isValidUtf8(text)) {
        throw DpsLoadoutCodecError::decodingFailed("levels_json");
    }
    const auto object = json::parse(text);
    json::requireObject(object, "levels_json");
    return {json::requireInt(object, "attack"), json::requireInt(object, "strength"),
            json::requireInt(object, "ranged"), json::requireInt(object, "magic"), json::optionalInt(object, "prayer")};
}

DpsLoadoutPreset::Loadout DpsLoadoutPreset::decodeLoadout(const std::string& text) {
    if (!isValidUtf8(text)) {
        throw DpsLoadoutCodecError::decodingFailed("loadout_json");
    }
    const auto object = json::parse(text);
    Loadout loadout;
    for (const auto& [key, value] : json::requireObject(object, "loadout_json").items()) {
        // Read before the slot is looked up, so a value that is no integer fails even under an
        // unknown key.
        const auto itemID = json::asInt(value, key);
        const auto slot = fromString<DpsEquipmentSlot>(key);
        // For example, {"head":5,"hat":7,"cape":0} gives a loadout with head 5 only.
        if (slot && itemID >= 1) {
            loadout[*slot] = itemID;
        }
    }
    return loadout;
}

}  // namespace orvane
