#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/DrillReview.h"

namespace orvane {

class DrillSessionModel;

// What the drill's one-row heads-up display shows, read from the session.
struct DrillHUDContent {
    std::string latency;
    std::string latencyCaption;
    std::string phase;
    bool graded = false;
    std::string accuracy;
    std::string tick;
    std::string streak;
    std::string status;

    static DrillHUDContent make(const DrillSessionModel& session);
    static DrillHUDContent make(const DrillReview& review, std::int64_t tick, std::int64_t completedAttackCycles,
                                std::int64_t warmupCycles, std::optional<std::int64_t> latestLatencyMs,
                                const std::string& status);
    // Whole per cent, halves away from zero; 0 of 0 is "0%".
    static std::string percentText(std::int64_t correct, std::int64_t total);

    friend bool operator==(const DrillHUDContent&, const DrillHUDContent&) = default;
};

}  // namespace orvane
