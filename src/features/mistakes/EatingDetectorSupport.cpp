/*
 * Shared steps for timing supply and damage rows and for building and ordering the resulting
 * events. An attempt's events are indexed by id once, and each row's time is then looked up in
 * that index. Gaps and windows are both in milliseconds, so they can be compared directly. An
 * event's id comes from the caller's key alone.
 */
#include "features/mistakes/EatingDetectorSupport.h"

#include <algorithm>
#include <tuple>

#include "features/mistakes/MistakeEvidence.h"
#include "features/mistakes/MistakeTicks.h"
#include "foundation/Digest.h"
#include "foundation/Json.h"

namespace orvane {

namespace {

std::uint8_t eatingHexNibble(char hex) { return static_cast<std::uint8_t>(hex <= '9' ? hex - '0' : hex - 'a' + 10); }

}  // namespace

EatingDetectorSupport::EventTimes EatingDetectorSupport::eventTimes(const AttemptDetail& detail) {
    EventTimes times;
    for (const AttemptEventRecord& record : detail.events) {
        times.emplace(record.eventID, record.occurredAt);
    }
    return times;
}

std::optional<Instant> EatingDetectorSupport::timeOf(const EventTimes& times, std::string_view eventID) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = times.find(eventID);
    if (it == times.end()) {
        return std::nullopt;
    }
    return it->second;
}

Uuid EatingDetectorSupport::stableUUID(std::string_view key) {
    const std::string hex = md5Hex(key);
    Uuid::Bytes bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Two hex digits make one byte: "1f" gives 1 << 4 | 15 = 31.
        bytes[index] =
            static_cast<std::uint8_t>(eatingHexNibble(hex[2 * index]) << 4 | eatingHexNibble(hex[2 * index + 1]));
    }
    return Uuid(bytes);
}

std::string EatingDetectorSupport::encodeEvidence(const Json& evidence) {
    return MistakeEvidence::encode(evidence, MistakeEvidence::Slash::escape);
}

double EatingDetectorSupport::windowMilliseconds(const MistakeKindDef& def, const std::string& constantName,
                                                 double defaultMilliseconds) {
    const auto ticks = def.usableConstant(constantName);
    // Only the constant is in ticks: 3 becomes 1800 ms, while the default is returned as it is.
    return ticks ? *ticks * static_cast<double>(MistakeTicks::tickMilliseconds) : defaultMilliseconds;
}

MistakeEvent EatingDetectorSupport::event(const MistakeDetectionContext& context, const MistakeKindDef& def,
                                          const std::string& kindID, std::string_view key, std::int64_t wave,
                                          Instant at, const Json& evidence) {
    // The caller must have checked that context.attempt is set.
    const CombatAttempt& attempt = context.attempt->attempt;
    MistakeEvent event;
    // Two events built with the same key get the same id, so the key must hold whatever tells them
    // apart.
    event.id = stableUUID(key);
    event.profileID = context.profileID;
    event.kindID = kindID;
    event.attemptID = attempt.id;
    event.encounterSlug = attempt.encounterSlug;
    event.wave = wave;
    event.at = at;
    event.evidenceJSON = encodeEvidence(evidence);
    event.detectorVersion = def.detectorVersion;
    return event;
}

std::optional<std::int64_t> EatingDetectorSupport::gapMilliseconds(Instant a, Instant b) {
    std::int64_t gap = 0;
    // Each instant is reduced to whole milliseconds before subtracting. The result is signed: from
    // 1000 to 1600 is 600, and the other way round is -600.
    if (__builtin_sub_overflow(MistakeTicks::wholeMilliseconds(b), MistakeTicks::wholeMilliseconds(a), &gap)) {
        return std::nullopt;
    }
    return gap;
}

void EatingDetectorSupport::sort(std::vector<MistakeEvent>& events) {
    std::stable_sort(events.begin(), events.end(), [](const MistakeEvent& a, const MistakeEvent& b) {
        // Events without a wave first.
        const auto aWave = std::make_pair(a.wave.has_value(), a.wave.value_or(0));
        const auto bWave = std::make_pair(b.wave.has_value(), b.wave.value_or(0));
        // The flag in each pair is compared before the number, so an event without a wave precedes
        // even one at wave 0.
        return std::tie(aWave, a.at, a.evidenceJSON, a.id.bytes()) <
               std::tie(bWave, b.at, b.evidenceJSON, b.id.bytes());
    });
}

}  // namespace orvane
