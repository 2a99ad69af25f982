#pragma once

#include <optional>
#include <string>

#include "records/facts/FactSource.h"

namespace orvane {

// Tonight's drill for the top weakness, with the reason in one line.
struct WeaknessSuggestion {
    std::string kindID;
    std::string title;    // "Tonight: 15 min Prayer priority drill"
    std::string because;  // why this kind, in numbers
    FactSource source = FactSource::synced;
    std::optional<std::string> inferenceAssumption;
    std::string drillSlug;
    std::string evidenceDestination = "tools";  // where the evidence is shown

    // The title, " — ", the because line.
    std::string line() const { return title + " \u2014 " + because; }

    friend bool operator==(const WeaknessSuggestion&, const WeaknessSuggestion&) = default;
};

}  // namespace orvane
