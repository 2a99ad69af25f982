#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/mistakes/MistakeDetectionContext.h"
#include "foundation/JsonFwd.h"
#include "foundation/Uuid.h"
#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// What the three eating detectors share. Supply and damage rows have no time
// of their own: they take the time of the event they came from.
class EatingDetectorSupport {
public:
    using EventTimes = std::map<std::string, Instant, std::less<>>;

    // Event id to its instant; the first record of an id wins.
    static EventTimes eventTimes(const AttemptDetail& detail);
    // The time of a row's event, or nothing when the event is not recorded.
    static std::optional<Instant> timeOf(const EventTimes& times, std::string_view eventID);
    // The key's raw MD5 bytes; no version or variant bits.
    static Uuid stableUUID(std::string_view key);
    // Compact, sorted keys, "/" written as "\/"; "{}" when it cannot be written.
    static std::string encodeEvidence(const Json& evidence);
    // The window in milliseconds: the tick constant times 600 ms, or the
    // default when the constant is missing or unusable.
    static double windowMilliseconds(const MistakeKindDef& def, const std::string& constantName,
                                     double defaultMilliseconds);
    // The event every eating detector emits, before its own ordering.
    static MistakeEvent event(const MistakeDetectionContext& context, const MistakeKindDef& def,
                              const std::string& kindID, std::string_view key, std::int64_t wave, Instant at,
                              const Json& evidence);
    // b - a in whole milliseconds; nothing when it does not fit.
    static std::optional<std::int64_t> gapMilliseconds(Instant a, Instant b);
    // By wave, time, evidence text, then id bytes; stable.
    static void sort(std::vector<MistakeEvent>& events);
};

}  // namespace orvane
