#include "records/money/MoneyMethodIOLine.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

MoneyMethodIOLine MoneyMethodIOLine::fromJson(const Json& value) {
    json::requireObject(value);
    return {json::requireInt(value, "itemId"), json::requireDouble(value, "qtyPerHour")};
}

std::string MoneyMethodIOLine::displayName(std::int64_t itemID, const std::optional<std::string>& resolvedName) {
    if (itemID == coinsItemID) {
        return "Coins";
    }
    if (resolvedName && !resolvedName->empty()) {
        return *resolvedName;
    }
    return "Item " + std::to_string(itemID);
}

}  // namespace orvane
