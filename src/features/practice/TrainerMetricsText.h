#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The classic trainers' stored metrics texts, written by hand because their
// keys keep this order (a sorting JSON writer would reorder them).
class TrainerMetricsText {
public:
    // {"correct":C,"total":T,"healersTagged":H}
    static std::string jad(std::int64_t correct, std::int64_t total, std::int64_t healersTagged);
    // {"correct":C,"total":T}
    static std::string sol(std::int64_t correct, std::int64_t total);
    // The samples as "12,-40,7", fixed when a save is pressed.
    static std::string offsetList(const std::vector<std::int64_t>& offsetsMs);
    // {"offsetsMs":[…]} around a list made by `offsetList`.
    static std::string flick(const std::string& offsetList);
};

}  // namespace orvane
