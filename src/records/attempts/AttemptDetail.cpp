/*
 * Derives two values from an attempt and its events: the first usable manual note and the length
 * in whole seconds.
 */
#include "records/attempts/AttemptDetail.h"

#include <chrono>
#include <cmath>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

// Trims Unicode white space and line breaks from both ends.
std::string trimmed(const std::string& text) {
    // Offsets count UTF-16 units, so both loops step by whole code points to avoid splitting a
    // surrogate pair. Text of white space alone brings start up to end and yields an empty string.
    const auto unicode = icu::UnicodeString::fromUTF8(text);
    int32_t start = 0;
    int32_t end = unicode.length();
    while (start < end && u_isUWhiteSpace(unicode.char32At(start))) {
        start += U16_LENGTH(unicode.char32At(start));
    }
    while (end > start && u_isUWhiteSpace(unicode.char32At(end - 1))) {
        end = unicode.getChar32Start(end - 1);
    }
    std::string result;
    unicode.tempSubStringBetween(start, end).toUTF8String(result);
    return result;
}

}  // namespace

// Returns the first note in the order of events. Unparsable payloads, non-objects, missing or
// non-string notes and blank text are passed over, so a later event can still supply one.
std::optional<std::string> AttemptDetail::manualNotes() const {
    for (const auto& event : events) {
        if (event.type != "MANUAL") {
            continue;
        }
        const auto payload = json::tryParse(event.payloadJSON);
        if (!payload || !payload->is_object()) {
            continue;
        }
        const auto notes = payload->find("notes");
        if (notes == payload->end() || !notes->is_string()) {
            continue;
        }
        if (auto text = trimmed(notes->get<std::string>()); !text.empty()) {
            return text;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> AttemptDetail::durationSeconds() const {
    if (!attempt.endedAt) {
        return std::nullopt;
    }
    const double seconds = std::chrono::duration<double>(*attempt.endedAt - attempt.startedAt).count();
    // Rounds to the nearest second with halves away from zero: 90.5 gives 91. An end 0.4 seconds
    // before the start still counts as 0, while 0.5 before gives -1 and no duration.
    const auto rounded = std::llround(seconds);
    if (rounded < 0) {
        return std::nullopt;
    }
    return rounded;
}

}  // namespace orvane
