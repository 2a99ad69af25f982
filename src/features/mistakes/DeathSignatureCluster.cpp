/*
 * Formats a cluster as one sentence; the supplies clause takes no space at all when
 * suppliesToSpare is false.
 */
#include "features/mistakes/DeathSignatureCluster.h"

#include <fmt/format.h>

namespace orvane {

std::string DeathSignatureCluster::headline() const {
    return fmt::format("{} of {} recent deaths: {} with {}, {}{}.", count, total, styleLabel, prayerLabel, waveLabel,
                       suppliesToSpare ? ", supplies to spare" : "");
}

}  // namespace orvane
