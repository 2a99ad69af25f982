/*
 * Routes one payload to one of two derivations and hands back the result. Without a type, or when
 * the text does not read as an object, the result is an empty DerivedEventWrites. Types that
 * CompanionEventDerivation handles get a "data" object; the rest go to DinkEventDerivation with
 * the top level's "extra".
 */
#include "events/PlayerEventDerivation.h"

#include "events/CompanionEventDerivation.h"
#include "events/DinkEventDerivation.h"
#include "events/EventPayload.h"
#include "foundation/Json.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

const Json& objectOrEmpty(const Json* value) {
    static const Json empty = Json::object();
    // The static object outlives the call, so the returned reference stays valid when there is no
    // object to refer to.
    return value != nullptr && value->is_object() ? *value : empty;
}

}  // namespace

DerivedEventWrites PlayerEventDerivation::derive(const std::optional<std::string>& type, std::string_view payloadJSON,
                                                 const CATaskNameMap& caTaskNameMap) {
    if (!type) {
        return {};
    }
    const auto top = payload::readObject(payloadJSON);
    if (!top) {
        return {};
    }
    const std::string upperType = unicodeUppercased(*type);
    if (CompanionEventDerivation::handles(upperType)) {
        // "data" of the first batch event wins; only when it is missing or no object does "data"
        // at the top level count.
        const Json* eventData = payload::find(payload::firstBatchEvent(*top), "data");
        const Json& data =
            objectOrEmpty(eventData != nullptr && eventData->is_object() ? eventData : payload::find(&*top, "data"));
        return CompanionEventDerivation::derive(upperType, data);
    }
    return DinkEventDerivation::derive(upperType, objectOrEmpty(payload::find(&*top, "extra")), caTaskNameMap);
}

DerivedEventWrites PlayerEventDerivation::derive(const std::optional<std::string>& type, std::string_view payloadJSON) {
    return derive(type, payloadJSON, {});
}

}  // namespace orvane
