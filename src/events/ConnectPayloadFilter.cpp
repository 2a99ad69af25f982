/*
 * Decides what a Connect post may store and explains posts that hold nothing to store. filter cuts
 * a batch down to the events whose category is known and switched on, or keeps or drops a single
 * event whole. shapeFault looks only at whether categories are present and known, so a post
 * dropped purely by the user's switches yields no message.
 */
#include "events/ConnectPayloadFilter.h"

#include "events/BatchEventIDs.h"
#include "events/EventPayload.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// A missing, non-text or unknown category is refused before any switch is read.
bool isAllowed(const Json& event, const ConnectCategoryPermissions& permissions) {
    const Json* category = payload::find(&event, "category");
    if (category == nullptr || !category->is_string()) {
        return false;
    }
    const auto known = fromString<ConnectEventCategory>(category->get_ref<const std::string&>());
    return known && permissions.allows(*known);
}

// What is wrong with one event's category; nothing for a known one.
std::optional<std::string> categoryFault(const Json& event) {
    const Json* category = payload::find(&event, "category");
    if (category == nullptr || !category->is_string()) {
        return "has no category";
    }
    const auto& name = category->get_ref<const std::string&>();
    if (fromString<ConnectEventCategory>(name)) {
        return std::nullopt;
    }
    // Quoted as sent, but never at a length that floods the log.
    return "has the unknown category \"" + name.substr(0, 64) + "\"";
}

}  // namespace

std::optional<std::string> ConnectPayloadFilter::shapeFault(std::string_view payloadJSON) {
    const auto envelope = payload::readObject(payloadJSON);
    if (!envelope) {
        return std::nullopt;
    }
    if (envelope->empty()) {
        return "The Orvane Connect post was empty, so nothing was kept.";
    }
    const Json* events = payload::find(&*envelope, "events");
    if (events != nullptr && payload::isArrayOfObjects(*events)) {
        if (events->empty()) {
            return "The Orvane Connect post had an empty list of events, so nothing was kept.";
        }
        std::optional<std::string> first;
        for (const Json& event : *events) {
            auto fault = categoryFault(event);
            // One event of a known category is enough to report no fault, even if earlier events
            // had one.
            if (!fault) {
                return std::nullopt;
            }
            // Later faults are discarded, so the message describes the first event even when
            // others failed for a different reason.
            first = first ? first : std::move(fault);
        }
        return "No event of the Orvane Connect post could be kept: the first " + *first + ".";
    }
    if (auto fault = categoryFault(*envelope)) {
        return "The Orvane Connect event was not kept: it " + *fault + ".";
    }
    return std::nullopt;
}

std::optional<std::string> ConnectPayloadFilter::filter(std::string_view payloadJSON,
                                                        const ConnectCategoryPermissions& permissions) {
    auto envelope = payload::readObject(payloadJSON);
    if (!envelope || envelope->empty()) {
        return std::nullopt;
    }
    const Json* events = payload::find(&*envelope, "events");
    if (events != nullptr && payload::isArrayOfObjects(*events)) {
        // Must run before the loop: if the first of three events without ids is dropped, the
        // second still gets position 1, so changing a switch does not renumber the rest.
        BatchEventIDs::assign(*envelope);
        // Allowed events are copied here so the original array stays intact while it is walked. It
        // is replaced afterwards, and the envelope's other members stay as they are.
        Json kept = Json::array();
        for (const Json& event : (*envelope)["events"]) {
            if (isAllowed(event, permissions)) {
                kept.push_back(event);
            }
        }
        if (kept.empty()) {
            return std::nullopt;
        }
        (*envelope)["events"] = std::move(kept);
    } else if (!isAllowed(*envelope, permissions)) {
        return std::nullopt;
    }
    return json::dumpCompact(*envelope);
}

}  // namespace orvane
