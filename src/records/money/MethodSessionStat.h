#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"
#include "foundation/Instant.h"

namespace orvane {

// One play session counted as evidence for a money-making method.
struct MethodSessionStat {
    // Why the session counts: the user tagged it, or it holds loot of the method's NPCs.
    enum class MatchSource { manualTag, npcLoot };

    std::string sessionID;
    Instant startedAt;
    double hours = 0;  // at least one minute
    std::int64_t lootGP = 0;
    std::int64_t gpPerHour = 0;
    MatchSource matchedVia = MatchSource::manualTag;

    friend bool operator==(const MethodSessionStat&, const MethodSessionStat&) = default;
};

template <>
struct EnumText<MethodSessionStat::MatchSource> {
    static constexpr std::array<std::pair<MethodSessionStat::MatchSource, std::string_view>, 2> values{{
        {MethodSessionStat::MatchSource::manualTag, "manualTag"},
        {MethodSessionStat::MatchSource::npcLoot, "npcLoot"},
    }};
};

}  // namespace orvane
