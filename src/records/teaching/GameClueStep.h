/*
 * Plain value record of a clue step; the defaulted equality compares every field, so two steps
 * whose requirements differ just in order are unequal.
 */
#pragma once

#include <string>
#include <vector>

#include "records/teaching/ClueStepKind.h"

namespace orvane {

// One clue-scroll step.
struct GameClueStep {
    std::string id;
    ClueStepKind kind = ClueStepKind::anagram;
    std::string tier;
    std::string clueText;
    std::string solution;
    std::string location;
    std::vector<std::string> requirements;
    std::vector<std::string> itemSlugs;
    std::string sourceURL;

    bool operator==(const GameClueStep&) const = default;
};

}  // namespace orvane
