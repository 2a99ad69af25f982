#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/EncounterWaveSection.h"
#include "features/mistakes/DeathSignatureReport.h"
#include "records/attempts/AttemptDetail.h"

namespace orvane {

// Groups the recent deaths at an encounter by where, by what and under which
// overhead they happened, and whether supplies were left over.
class DeathSignatureClusterer {
public:
    // Only `death` outcomes count; the limit counts usable deaths, not attempts.
    static DeathSignatureReport report(const std::vector<AttemptDetail>& deaths,
                                       const std::vector<EncounterWaveSection>& sections, std::int64_t recentLimit,
                                       double lowSupplyPerWave);

    // The bucket number and label of a wave: -1 when unknown, 1000 + index for
    // the first section holding it, else its decade.
    static std::pair<std::int64_t, std::string> waveBucket(std::optional<std::int64_t> wave,
                                                           const std::vector<EncounterWaveSection>& sections);
    // Trimmed, letter case kept; blank or "none" in any case is no prayer.
    static std::optional<std::string> normalizePrayer(const std::optional<std::string>& prayer);
};

}  // namespace orvane
