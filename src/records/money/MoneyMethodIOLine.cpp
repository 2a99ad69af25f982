/*
 * Decodes one item line from JSON, checking that the value is an object before reading its two
 * required keys.
 */
#include "records/money/MoneyMethodIOLine.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

MoneyMethodIOLine MoneyMethodIOLine::fromJson(const Json& value) {
    json::requireObject(value);
    return {json::requireInt(value, "itemId"), json::requireDouble(value, "qtyPerHour")};
}

}  // namespace orvane
