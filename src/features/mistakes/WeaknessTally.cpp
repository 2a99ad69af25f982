/*
 * Keeps running mistake counts indexed by kind and then by record, so that a few attempts can be
 * swapped without recounting the rest. Individual events and stored groups enter through the same
 * counting step, with a weight of 1 or the group's size. An event may belong to an attempt, a
 * practice result or both, and links remember the shared ones so that removal stays balanced.
 * Chances per attempt are measured on first request and cached until that attempt is replaced.
 */
#include "features/mistakes/WeaknessTally.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

namespace orvane {

WeaknessTally::WeaknessTally(const std::vector<MistakeEvent>& events, const std::vector<SimResult>& simResults) {
    countDrills(simResults);
    for (const MistakeEvent& event : events) {
        count(event.kindID, event.attemptID, event.simResultID, 1);
    }
}

WeaknessTally WeaknessTally::fromCounts(const std::vector<MistakeEventCount>& counts,
                                        const std::vector<SimResult>& simResults) {
    WeaknessTally tally;
    tally.countDrills(simResults);
    for (const MistakeEventCount& group : counts) {
        tally.count(group.kindID, group.attemptID, group.simResultID, group.events);
    }
    return tally;
}

void WeaknessTally::countDrills(const std::vector<SimResult>& simResults) {
    // Pointers are sorted so the results themselves are neither copied nor reordered for the
    // caller.
    std::vector<const SimResult*> results;
    results.reserve(simResults.size());
    for (const SimResult& result : simResults) {
        results.push_back(&result);
    }
    std::stable_sort(results.begin(), results.end(), [](const SimResult* a, const SimResult* b) {
        if (a->recordedAt() != b->recordedAt()) {
            return a->recordedAt() < b->recordedAt();
        }
        // The id settles equal recording times, so the order of drills does not depend on the
        // order of the input.
        return a->id() < b->id();
    });
    drills_.reserve(results.size());
    for (const SimResult* result : results) {
        const auto metrics = SimResultMetrics::decode(result->metricsJSON());
        // A result whose metrics fail to decode still gets its entry, which keeps one drill per
        // result.
        drills_.push_back({result->id(), metrics ? static_cast<std::int64_t>(metrics->switchLatenciesMs.size()) : 0});
    }
}

void WeaknessTally::count(const std::string& kindID, const std::optional<std::string>& attemptID,
                          const std::optional<std::string>& simResultID, std::int64_t events) {
    if (attemptID) {
        byAttempt_[kindID][*attemptID] += events;
        if (simResultID) {
            // An event naming both records is counted in both indexes; without this link,
            // replacing the attempt could not tell which part of the result's count came from it.
            resultLinks_[*attemptID].push_back({kindID, *simResultID, events});
        }
    }
    if (simResultID) {
        byResult_[kindID][*simResultID] += events;
    }
}

void WeaknessTally::replaceAttempts(const std::vector<std::string>& attemptIDs,
                                    const std::vector<MistakeEvent>& fresh) {
    // The set visits a repeated id once. Practice results are not re-read here, so the list of
    // drills stays as it was.
    const std::unordered_set<std::string> touched(attemptIDs.begin(), attemptIDs.end());
    for (const auto& id : touched) {
        for (auto& [kind, records] : byAttempt_) {
            records.erase(id);
        }
        if (const auto links = resultLinks_.find(id); links != resultLinks_.end()) {
            for (const auto& link : links->second) {
                auto& records = byResult_[link.kindID];
                // Only this attempt's share is taken off: a result with 5 events, 2 of them linked
                // here, keeps 3. An entry that reaches zero is erased, which lookUp reports as 0
                // all the same.
                if (const auto found = records.find(link.resultID);
                    found != records.end() && (found->second -= link.events) <= 0) {
                    records.erase(found);
                }
            }
            resultLinks_.erase(links);
        }
        // Without this, realOpportunities would go on answering from the old version of the
        // attempt.
        chances_.erase(id);
    }
    // Must follow the removal, or the new counts would be wiped with the old ones. Events are not
    // checked against attemptIDs, so one from an unlisted attempt adds to what is already there.
    for (const MistakeEvent& event : fresh) {
        count(event.kindID, event.attemptID, event.simResultID, 1);
    }
}

std::int64_t WeaknessTally::lookUp(const std::unordered_map<std::string, CountByRecord>& index,
                                   const std::string& kindID, const std::string& recordID) {
    // Uses find rather than the index operator, so asking for an unknown kind or record adds no
    // empty entry.
    const auto kind = index.find(kindID);
    if (kind == index.end()) {
        return 0;
    }
    const auto record = kind->second.find(recordID);
    return record == kind->second.end() ? 0 : record->second;
}

std::int64_t WeaknessTally::attemptEvents(const std::string& kindID, const std::string& attemptID) const {
    return lookUp(byAttempt_, kindID, attemptID);
}

std::int64_t WeaknessTally::drillEvents(const std::string& kindID, const std::string& resultID) const {
    return lookUp(byResult_, kindID, resultID);
}

std::int64_t WeaknessTally::realOpportunities(const std::string& kindID, const AttemptDetail& attempt) const {
    // The cache is keyed by id alone: changed details under the same id are ignored until
    // replaceAttempts drops the entry. A const call may write to it, so concurrent callers need
    // their own locking.
    auto found = chances_.find(attempt.attempt.id);
    if (found == chances_.end()) {
        Chances chances;
        // These views borrow the attempt's strings and last only for this block; just their number
        // is kept.
        std::set<std::string_view> sources;
        for (const AttemptPrayerImpact& impact : attempt.prayerImpacts) {
            sources.insert(impact.source);
            if (!impact.correct) {
                ++chances.wrong;
                if (impact.expectedPrayer.has_value()) {
                    ++chances.wrongWithExpected;
                }
            }
        }
        chances.impacts = static_cast<std::int64_t>(attempt.prayerImpacts.size());
        chances.distinctSources = static_cast<std::int64_t>(sources.size());
        chances.splits = static_cast<std::int64_t>(attempt.splits.size());
        chances.supplies = static_cast<std::int64_t>(attempt.supplies.size());
        chances.death = attempt.attempt.outcome == AttemptOutcome::death;
        found = chances_.emplace(attempt.attempt.id, chances).first;
    }
    const Chances& chances = found->second;
    if (kindID == "late-switch") {
        return chances.wrongWithExpected;
    }
    if (kindID == "wrong-priority") {
        // Choosing between threats takes at least two sources: five impacts from one source give 0
        // chances, five from two sources give 5.
        return chances.distinctSources >= 2 ? chances.impacts : 0;
    }
    if (kindID == "transition-miss") {
        // Three splits and two distinct sources make 5 chances.
        return chances.splits + chances.distinctSources;
    }
    if (kindID == "ate-through-switch") {
        return chances.wrong;
    }
    if (kindID == "panic-eating" || kindID == "brew-discipline") {
        return chances.supplies;
    }
    if (kindID == "died-with-supplies" || kindID == "combo-death") {
        // An attempt offers at most one chance here, however many supplies it lists.
        return chances.death ? 1 : 0;
    }
    return 0;
}

}  // namespace orvane
