#pragma once

#include <string>
#include <string_view>

#include "features/mistakes/WeaknessInsufficientSample.h"
#include "features/mistakes/WeaknessRow.h"

namespace orvane {

// The words every weakness surface uses for a kind: what one opportunity is
// called, what went wrong, and a name made from the id alone.
class WeaknessEvidence {
public:
    static std::string_view unit(std::string_view kindID);
    static std::string_view predicate(std::string_view kindID);
    // "died-with-supplies" reads "Died with supplies"; no words: "Unnamed mistake".
    static std::string displayName(std::string_view kindID);
    // "3 of 12 prayer switches came late across your last 8 attempts — worsening."
    static std::string sentence(const WeaknessRow& row);
    // "25% — 3 of 12 prayer switches · holding steady"
    static std::string evidenceLine(const WeaknessRow& row);
    // "(4 of 10 deaths needed)"
    static std::string sampleGateLine(const WeaknessInsufficientSample& sample);
};

}  // namespace orvane
