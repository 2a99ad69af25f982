/*
 * Keeps the largest recorded time among the splits at or before the given wave in a single pass,
 * so their order does not matter.
 */
#include "features/attempts/SectionElapsed.h"

namespace orvane {

std::optional<std::int64_t> elapsedThroughWave(const std::vector<AttemptSplit>& splits, std::int64_t toWave) {
    std::optional<std::int64_t> latest;
    for (const auto& split : splits) {
        if (split.ordinal <= toWave && split.elapsedMilliseconds && (!latest || *split.elapsedMilliseconds > *latest)) {
            latest = split.elapsedMilliseconds;
        }
    }
    return latest;
}

}  // namespace orvane
