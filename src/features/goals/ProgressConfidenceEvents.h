#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "foundation/Instant.h"

namespace orvane {

// The recent plug-in events as far as they can touch a goal, read once for
// every goal card of a page: level-ups with their levelled skills and kill
// counts with their payload text, both lower-cased.
class ProgressConfidenceEvents {
public:
    struct LevelUp {
        Instant receivedAt;
        std::vector<std::string> skills;
    };
    struct KillCount {
        Instant receivedAt;
        std::string payload;
    };

    // Events with a parse error or without a type are left out.
    explicit ProgressConfidenceEvents(const std::vector<RawPlayerEvent>& events);

    const std::vector<LevelUp>& levelUps() const { return levelUps_; }
    const std::vector<KillCount>& killCounts() const { return killCounts_; }

private:
    std::vector<LevelUp> levelUps_;
    std::vector<KillCount> killCounts_;
};

}  // namespace orvane
