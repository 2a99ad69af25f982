/*
 * Sums up one saved drill as a line per mistake kind plus a headline. It filters the events down
 * to this result, counts them by kind, and gives each kind a name, a sentence and, where the
 * profile has one measured in drills, a trend. The lines are then sorted with the most frequent
 * kind first, and the headline is made last because it depends on how many lines there are.
 */
#include "features/mistakes/PostDrillReviewBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "features/mistakes/WeaknessEvidence.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

// The map keeps kinds in id order, so the lines are built in the same order on each run. A kind
// appears only if it has at least one event.
std::map<std::string, std::int64_t> countByKind(const std::vector<const MistakeEvent*>& events) {
    std::map<std::string, std::int64_t> counts;
    for (const MistakeEvent* event : events) {
        ++counts[event->kindID];
    }
    return counts;
}

}  // namespace

// Takes the number of kinds, not of events: five late switches and nothing else still read as 1
// weakness.
std::string PostDrillReviewBuilder::headline(std::int64_t lineCount) {
    if (lineCount == 0) {
        return "No tracked mistakes this session \u2014 clean run.";
    }
    if (lineCount == 1) {
        return "This session worked on 1 weakness.";
    }
    return fmt::format("This session worked on {} weaknesses.", lineCount);
}

std::string PostDrillReviewBuilder::eventNoun(std::string_view kindID, std::int64_t count) {
    const bool one = count == 1;
    if (kindID == "late-switch") {
        return one ? "late switch" : "late switches";
    }
    if (kindID == "position-error") {
        return one ? "melee-range hit" : "melee-range hits";
    }
    return one ? "mistake" : "mistakes";
}

// A trend measured outside drills is withheld, since the review sets it beside drill counts. A
// kind that is not ranked or has no trend also gives nothing.
std::optional<WeaknessTrendDirection> PostDrillReviewBuilder::drillTrend(std::string_view kindID,
                                                                         const WeaknessProfile& profile) {
    const auto row = std::find_if(profile.ranked.begin(), profile.ranked.end(),
                                  [kindID](const WeaknessRow& candidate) { return candidate.kindID == kindID; });
    if (row == profile.ranked.end() || !row->trend || row->trend->world != WeaknessWorld::drill) {
        return std::nullopt;
    }
    return row->trend->direction;
}

PostDrillReviewSummary PostDrillReviewBuilder::build(const SimResult& simResult,
                                                     const std::vector<MistakeEvent>& events,
                                                     const std::vector<MistakeKindDef>& kinds,
                                                     const WeaknessProfile& profile, const std::string& scenarioTitle) {
    std::map<std::string, std::string> names;
    for (const MistakeKindDef& kind : kinds) {
        // try_emplace keeps the first name when a kind id occurs twice.
        names.try_emplace(kind.id, kind.name);
    }
    // Holds pointers into the caller's events to avoid copying them; they are used only within
    // this call.
    std::vector<const MistakeEvent*> sessionEvents;
    for (const MistakeEvent& event : events) {
        if (event.simResultID && *event.simResultID == simResult.id()) {
            sessionEvents.push_back(&event);
        }
    }

    PostDrillReviewSummary summary;
    summary.scenarioTitle = scenarioTitle;
    for (const auto& [kindID, count] : countByKind(sessionEvents)) {
        PostDrillReviewLine line;
        line.kindID = kindID;
        const auto named = names.find(kindID);
        // A kind without a definition still gets a line, under a name made from its id.
        line.kindName = named != names.end() ? named->second : WeaknessEvidence::displayName(kindID);
        line.sessionEvents = count;
        // Only late switches have a known number of chances, one per recorded switch latency.
        // Other kinds leave the field empty.
        if (kindID == "late-switch") {
            if (const auto metrics = simResult.metrics()) {
                line.sessionOpportunities = static_cast<std::int64_t>(metrics->switchLatenciesMs.size());
            }
        }
        line.trend = drillTrend(kindID, profile);

        line.sentence = fmt::format("this session: {} {}", count, eventNoun(kindID, count));
        // The chances are named only when they are at least as many as the events, so the sentence
        // cannot claim 5 late switches over 3. With 3 events and 20 latencies it reads "this
        // session: 3 late switches over 20 switches".
        if (line.sessionOpportunities && *line.sessionOpportunities >= count && *line.sessionOpportunities > 0) {
            line.sentence += fmt::format(" over {} switches", *line.sessionOpportunities);
        }
        if (line.trend) {
            line.sentence += fmt::format(" \u2014 your {} rate trend: {}", unicodeLowercased(line.kindName),
                                         weaknessTrendWord(*line.trend));
        }
        summary.lines.push_back(std::move(line));
    }
    // Kind id breaks ties: counts of late-switch 2, position-error 4 and combo-death 2 come out as
    // position-error, combo-death, late-switch.
    std::stable_sort(summary.lines.begin(), summary.lines.end(),
                     [](const PostDrillReviewLine& a, const PostDrillReviewLine& b) {
                         if (a.sessionEvents != b.sessionEvents) {
                             return a.sessionEvents > b.sessionEvents;
                         }
                         return a.kindID < b.kindID;
                     });
    summary.headline = headline(static_cast<std::int64_t>(summary.lines.size()));
    return summary;
}

}  // namespace orvane
