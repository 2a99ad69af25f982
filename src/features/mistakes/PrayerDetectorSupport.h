#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/mistakes/MistakeDetectionContext.h"
#include "foundation/JsonFwd.h"
#include "foundation/Uuid.h"
#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// What the three prayer detectors share: the time order of impacts, event
// ids, evidence and the checks every one of them starts with.
class PrayerDetectorSupport {
public:
    // One attempt ready to scan: its impacts in time order with their whole
    // milliseconds, the kind and the window W in ticks.
    struct Scan {
        const AttemptDetail* attempt = nullptr;
        const MistakeKindDef* def = nullptr;
        std::int64_t window = 0;
        // Filled only when the attempt's own list is out of time order (the
        // store reads it in order): three detectors scan every attempt.
        std::vector<AttemptPrayerImpact> reordered;
        std::vector<std::int64_t> impactMs;

        const std::vector<AttemptPrayerImpact>& impacts() const {
            return reordered.empty() ? attempt->prayerImpacts : reordered;
        }
    };

    // By occurredAt; impacts at one instant keep their stored order.
    static std::vector<AttemptPrayerImpact> ordered(const std::vector<AttemptPrayerImpact>& impacts);
    static Uuid deterministicID(const MistakeKindDef& def, std::string_view attemptID, std::string_view anchorID);
    // Compact, sorted keys, "/" left as it is; "{}" when it cannot be written.
    static std::string encode(const Json& evidence);

    // Nothing without an attempt, the kind, a usable whole-number constant or
    // any impact: the detector then emits nothing. No built-in constants.
    static std::optional<Scan> begin(const MistakeDetectionContext& context, const std::string& kindID,
                                     const std::string& constantName);
    // The event for impact `index` of the scan; nothing when its tick since
    // the start does not fit.
    static std::optional<MistakeEvent> event(const MistakeDetectionContext& context, const Scan& scan,
                                             std::size_t index, const Json& evidence);
};

}  // namespace orvane
