#include "records/dps/DpsLoadoutPreset.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

std::string DpsLoadoutPreset::encodeLevels(const DpsLoadoutLevels& levels) {
    Json object{
        {"attack", levels.attack}, {"strength", levels.strength}, {"ranged", levels.ranged}, {"magic", levels.magic}};
    if (levels.prayer) {
        object["prayer"] = *levels.prayer;
    }
    return json::dumpCompact(object);
}

std::string DpsLoadoutPreset::encodeLoadout(const Loadout& loadout) {
    Json object = Json::object();
    for (const auto& [slot, itemID] : loadout) {
        if (itemID > 0) {
            object[std::string(toString(slot))] = itemID;
        }
    }
    return json::dumpCompact(object);
}

DpsLoadoutLevels DpsLoadoutPreset::decodeLevels(const std::string& text) {
    const auto object = json::parse(text);
    json::requireObject(object, "levels_json");
    return {json::requireInt(object, "attack"), json::requireInt(object, "strength"),
            json::requireInt(object, "ranged"), json::requireInt(object, "magic"), json::optionalInt(object, "prayer")};
}

DpsLoadoutPreset::Loadout DpsLoadoutPreset::decodeLoadout(const std::string& text) {
    const auto object = json::parse(text);
    Loadout loadout;
    for (const auto& [key, value] : json::requireObject(object, "loadout_json").items()) {
        const auto itemID = json::asInt(value, key);
        const auto slot = fromString<DpsEquipmentSlot>(key);
        if (slot && itemID >= 1) {
            loadout[*slot] = itemID;
        }
    }
    return loadout;
}

}  // namespace orvane
