#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeEventCount.h"
#include "sim/SimResult.h"

namespace orvane {

// What a weakness profile counts, kept between builds: mistake events per
// kind and record, each practice result's switch latencies (its metrics
// decoded once) and each attempt's chances to err. A companion post then
// re-counts only the attempts it touched instead of the whole history.
class WeaknessTally {
public:
    using CountByRecord = std::unordered_map<std::string, std::int64_t>;
    struct Drill {
        std::string id;
        std::int64_t latencyCount = 0;  // 0 when the metrics are unreadable
    };

    WeaknessTally() = default;
    WeaknessTally(const std::vector<MistakeEvent>& events, const std::vector<SimResult>& simResults);
    // The same from the events as the store counts them.
    static WeaknessTally fromCounts(const std::vector<MistakeEventCount>& counts,
                                    const std::vector<SimResult>& simResults);

    // Forgets every event of these attempts (and what was measured of the
    // attempts themselves), then counts `fresh` in their place.
    void replaceAttempts(const std::vector<std::string>& attemptIDs, const std::vector<MistakeEvent>& fresh);

    // The events of one kind in one record; 0 when none.
    std::int64_t attemptEvents(const std::string& kindID, const std::string& attemptID) const;
    std::int64_t drillEvents(const std::string& kindID, const std::string& resultID) const;
    // kind id -> record id -> events.
    const std::unordered_map<std::string, CountByRecord>& byAttempt() const { return byAttempt_; }
    const std::unordered_map<std::string, CountByRecord>& byResult() const { return byResult_; }
    // The practice results by recording time, then id.
    const std::vector<Drill>& drills() const { return drills_; }
    // One attempt's chances to make a kind's mistake, measured once per
    // attempt and kept until the attempt is replaced.
    std::int64_t realOpportunities(const std::string& kindID, const AttemptDetail& attempt) const;

private:
    // What the real-fight rules read of one attempt.
    struct Chances {
        std::int64_t wrongWithExpected = 0;
        std::int64_t wrong = 0;
        std::int64_t impacts = 0;
        std::int64_t distinctSources = 0;
        std::int64_t splits = 0;
        std::int64_t supplies = 0;
        bool death = false;
    };
    void countDrills(const std::vector<SimResult>& simResults);
    void count(const std::string& kindID, const std::optional<std::string>& attemptID,
               const std::optional<std::string>& simResultID, std::int64_t events);
    static std::int64_t lookUp(const std::unordered_map<std::string, CountByRecord>& index, const std::string& kindID,
                               const std::string& recordID);

    std::unordered_map<std::string, CountByRecord> byAttempt_;
    std::unordered_map<std::string, CountByRecord> byResult_;
    // attempt id -> (kind id, result id, events) of its events that name a
    // result, so replacing the attempt takes them out of the drill counts too.
    struct ResultLink {
        std::string kindID;
        std::string resultID;
        std::int64_t events = 0;
    };
    std::unordered_map<std::string, std::vector<ResultLink>> resultLinks_;
    std::vector<Drill> drills_;
    mutable std::unordered_map<std::string, Chances> chances_;
};

}  // namespace orvane
