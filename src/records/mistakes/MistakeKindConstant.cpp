/*
 * Reads one detector constant from a JSON object.
 */
#include "records/mistakes/MistakeKindConstant.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

MistakeKindConstant MistakeKindConstant::fromJson(const Json& value) {
    json::requireObject(value);
    // The values are matched by position, so their order must follow the struct's fields.
    return {json::requireDouble(value, "value"), json::requireString(value, "note")};
}

}  // namespace orvane
