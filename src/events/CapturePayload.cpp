/*
 * Opens a capture event's JSON once and keeps pointers to the parts that the accessors read later.
 * read parses the text, moves the tree to the heap, then finds the event, its type and its data
 * inside that tree, so items and capturedAt need no further parsing. Type, data and time each fall
 * back from the batch event to the payload separately.
 */
#include "events/CapturePayload.h"

#include "events/EventPayload.h"
#include "events/LenientJson.h"
#include "events/MillisecondInstant.h"
#include "foundation/Json.h"
#include "foundation/UnicodeCase.h"

namespace orvane {
namespace {

const Json* stringMember(const Json* object, std::string_view key) {
    const Json* value = payload::find(object, key);
    return value != nullptr && value->is_string() ? value : nullptr;
}

const Json* objectMember(const Json* object, std::string_view key) {
    const Json* value = payload::find(object, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

}  // namespace

std::optional<CapturePayload> CapturePayload::read(std::string_view payloadJSON, std::string_view type) {
    auto root = payload::readObject(payloadJSON);
    if (!root) {
        return std::nullopt;
    }
    CapturePayload capture;
    // The tree must reach its final place on the heap before any pointer is taken, since event_
    // and data_ point into it.
    capture.root_ = std::make_unique<const Json>(std::move(*root));
    const Json* top = capture.root_.get();
    capture.event_ = payload::firstBatchEvent(*top);

    // A text type on the event decides alone; the payload's is only a fallback.
    const Json* typeText = stringMember(capture.event_, "type");
    if (typeText == nullptr) {
        typeText = stringMember(top, "type");
    }
    if (typeText == nullptr || unicodeUppercased(typeText->get_ref<const std::string&>()) != type) {
        return std::nullopt;
    }
    capture.data_ = objectMember(capture.event_, "data");
    // Decided apart from the type, so an event can bring its own type and still take its data from
    // the payload.
    if (capture.data_ == nullptr) {
        capture.data_ = objectMember(top, "data");
    }
    return capture;
}

const Json* CapturePayload::items() const {
    const Json* items = payload::find(data_, "items");
    return items != nullptr && payload::isArrayOfObjects(*items) ? items : nullptr;
}

std::optional<Instant> CapturePayload::capturedAt() const { return capturedAt(&lenient::integer); }

std::optional<Instant> CapturePayload::capturedAt(IntegerReader read) const {
    auto at = read(payload::find(event_, "at"));
    // Tests the value read, so an event time that the reader cannot use also gives way to the
    // payload's.
    if (!at) {
        at = read(payload::find(root_.get(), "at"));
    }
    if (!at) {
        return std::nullopt;
    }
    return instantFromMilliseconds(*at);
}

}  // namespace orvane
