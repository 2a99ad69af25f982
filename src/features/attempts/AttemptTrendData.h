#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptDeathWaveBucket.h"
#include "features/attempts/AttemptEfficiencyPoint.h"
#include "features/attempts/AttemptPrayerStyleSummary.h"
#include "features/attempts/AttemptSplitTrendPoint.h"
#include "features/attempts/AttemptWaveTrendPoint.h"

namespace orvane {

// The trend charts and headline of a list of attempts.
struct AttemptTrendData {
    std::string summarySentence;
    std::vector<AttemptWaveTrendPoint> waves;
    std::vector<AttemptDeathWaveBucket> deathWaves;
    std::vector<AttemptSplitTrendPoint> splits;
    std::vector<AttemptEfficiencyPoint> supplyEfficiency;  // supplies per wave
    std::vector<AttemptEfficiencyPoint> prayerAccuracy;    // 0 to 1
    std::vector<AttemptPrayerStyleSummary> prayerByStyle;

    // "No attempts recorded yet." and no points.
    static AttemptTrendData empty() {
        AttemptTrendData data;
        data.summarySentence = "No attempts recorded yet.";
        return data;
    }

    friend bool operator==(const AttemptTrendData&, const AttemptTrendData&) = default;
};

}  // namespace orvane
