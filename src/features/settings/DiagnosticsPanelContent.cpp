/*
 * Turns diagnostic values into the panel's wording. The functions keep no state, and where several
 * inputs could speak, the order of the tests decides which one is shown.
 */
#include "features/settings/DiagnosticsPanelContent.h"

#include "kit/EventTypeTitle.h"

namespace orvane {

std::string DiagnosticsPanelContent::eventTitle(const std::optional<std::string>& type) {
    return type ? eventTypeTitle(*type) : "Unrecognized event";
}

std::string DiagnosticsPanelContent::headerDetail(std::int64_t recentEventCount) {
    // Zero and negative counts both fall through to the general wording.
    if (recentEventCount >= 1) {
        return std::to_string(recentEventCount) + " recent events";
    }
    return "Live status";
}

std::string DiagnosticsPanelContent::statusWord(ServiceReachabilityStatus status) {
    switch (status) {
        case ServiceReachabilityStatus::reachable:
            return "Reachable";
        case ServiceReachabilityStatus::unreachable:
            return "Unreachable";
        // Leaves the switch so that the final return serves `unknown` and would also cover a value
        // outside the enumerators.
        case ServiceReachabilityStatus::unknown:
            break;
    }
    return "Not checked yet";
}

std::string DiagnosticsPanelContent::reachabilityLine(const ServiceReachability& reachability) {
    // Only presence is tested, so an empty detail still replaces the status word.
    return reachability.detail ? *reachability.detail : statusWord(reachability.status);
}

std::string DiagnosticsPanelContent::rebuildLine(const MistakeRebuildOutcome& outcome) {
    // A summary wins over the other two fields; `kindsLoaded` and `failure` are read only without
    // one.
    if (outcome.summary) {
        const auto& summary = *outcome.summary;
        return std::to_string(summary.eventsUpserted) + " events from " + std::to_string(summary.attemptsProcessed) +
               " attempts \u00b7 " + std::to_string(summary.drillsProcessed) + " drills";
    }
    if (!outcome.kindsLoaded) {
        return "No mistake taxonomy loaded";
    }
    // Reached with kinds loaded but no summary; the fallback sentence covers an outcome that
    // carries no reason.
    return "Rebuild failed: " + outcome.failure.value_or("The mistake events were not rebuilt.");
}

std::string DiagnosticsPanelContent::unmatchedHeading(std::int64_t count) {
    return std::to_string(count) + " events from unknown RSNs";
}

std::string DiagnosticsPanelContent::unmatchedDetail(std::int64_t eventCount, const std::string& lastReceived) {
    return std::to_string(eventCount) + " events \u00b7 last " + lastReceived;
}

}  // namespace orvane
