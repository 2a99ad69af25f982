/*
 * Converts a loot item through free functions that the JSON library finds by argument type, so
 * lists of items convert without extra code.
 */
#include "records/loot/DerivedLootItem.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

void to_json(Json& json, const DerivedLootItem& item) {
    json = Json{{"name", item.name}, {"quantity", item.quantity}};
    if (item.itemID) {
        json["id"] = *item.itemID;
    }
    if (item.priceEach) {
        json["priceEach"] = *item.priceEach;
    }
}

void from_json(const Json& json, DerivedLootItem& item) {
    json::requireObject(json);
    // Replacing the whole item clears old optional values, and a throw while reading leaves it
    // unchanged.
    item = DerivedLootItem{
        .itemID = json::optionalInt(json, "id"),
        .name = json::requireString(json, "name"),
        .quantity = json::requireInt(json, "quantity"),
        .priceEach = json::optionalInt(json, "priceEach"),
    };
}

}  // namespace orvane
