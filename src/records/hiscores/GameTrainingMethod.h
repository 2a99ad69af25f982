/*
 * Holds one training method as plain data, with its hourly XP given as a low and a high figure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/content/ContentRequirements.h"

namespace orvane {

// One way to train a skill.
struct GameTrainingMethod {
    std::string id;
    std::string skill;
    std::string name;
    std::int64_t xpHrLow = 0;
    std::int64_t xpHrHigh = 0;
    // Empty is distinct from 0, and the two compare unequal.
    std::optional<double> gpPerXp;
    ContentRequirements requirements;
    std::string wikiURL;
    bool isUnverified = false;

    bool operator==(const GameTrainingMethod&) const = default;
};

}  // namespace orvane
