/*
 * The same kind and attempt give the same id, so detecting again reproduces it rather than minting
 * another.
 */
#include "features/mistakes/DeterministicMistakeID.h"

#include <string>

#include "features/mistakes/DrillMistakeID.h"

namespace orvane {

Uuid DeterministicMistakeID::make(std::string_view kindID, std::string_view attemptID) {
    std::string key = "orvane.mistake.v1:";
    key += kindID;
    key += ':';
    key += attemptID;
    return DrillMistakeID::make(key);
}

}  // namespace orvane
