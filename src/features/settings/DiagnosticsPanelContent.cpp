#include "features/settings/DiagnosticsPanelContent.h"

namespace orvane {

namespace {

char titleUpperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char titleLowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string DiagnosticsPanelContent::eventTitle(const std::optional<std::string>& type) {
    if (!type) {
        return "Unrecognized event";
    }
    std::string title;
    title.reserve(type->size());
    bool wordStart = true;
    for (const char raw : *type) {
        const char c = raw == '_' ? ' ' : raw;
        if (c == ' ') {
            title += c;
            wordStart = true;
            continue;
        }
        // Bytes of multi-byte characters pass through unchanged.
        title += wordStart ? titleUpperByte(c) : titleLowerByte(c);
        wordStart = false;
    }
    return title;
}

std::string DiagnosticsPanelContent::headerDetail(std::int64_t recentEventCount) {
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
        case ServiceReachabilityStatus::unknown:
            break;
    }
    return "Not checked yet";
}

std::string DiagnosticsPanelContent::reachabilityLine(const ServiceReachability& reachability) {
    return reachability.detail ? *reachability.detail : statusWord(reachability.status);
}

std::string DiagnosticsPanelContent::rebuildLine(const MistakeRebuildOutcome& outcome) {
    if (outcome.summary) {
        const auto& summary = *outcome.summary;
        return std::to_string(summary.eventsUpserted) + " events from " + std::to_string(summary.attemptsProcessed) +
               " attempts \u00b7 " + std::to_string(summary.drillsProcessed) + " drills";
    }
    if (!outcome.kindsLoaded) {
        return "No mistake taxonomy loaded";
    }
    return "Rebuild failed: " + outcome.failure.value_or("The mistake events were not rebuilt.");
}

std::string DiagnosticsPanelContent::unmatchedHeading(std::int64_t count) {
    return std::to_string(count) + " events from unknown RSNs";
}

std::string DiagnosticsPanelContent::unmatchedDetail(std::int64_t eventCount, const std::string& lastReceived) {
    return std::to_string(eventCount) + " events \u00b7 last " + lastReceived;
}

}  // namespace orvane
