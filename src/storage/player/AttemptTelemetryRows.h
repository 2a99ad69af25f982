#pragma once

#include <string>

#include "events/ParsedAttemptSignal.h"
#include "events/RawPlayerEvent.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// Files combat-telemetry events under attempts, inside the caller's transaction.
class AttemptTelemetryRows {
public:
    // Nothing for an event without a profile, one that is not telemetry, or
    // one whose telemetry id is already filed. Throws the failing statement's error.
    static void recordAttemptEvent(sqlite::Connection& db, const RawPlayerEvent& event);

    // The child rows of one signal, then its outcome.
    static void recordAttemptAnalysis(sqlite::Connection& db, const std::string& attemptID,
                                      const ParsedAttemptSignal& signal);
    static void recordWave(sqlite::Connection& db, const std::string& attemptID, const ParsedAttemptSignal& signal);
    static void recordDamage(sqlite::Connection& db, const std::string& attemptID, const ParsedAttemptSignal& signal);
    static void recordSupplies(sqlite::Connection& db, const std::string& attemptID, const ParsedAttemptSignal& signal);
    static void recordPrayerImpacts(sqlite::Connection& db, const std::string& attemptID,
                                    const ParsedAttemptSignal& signal);
    static void recordDeathHits(sqlite::Connection& db, const std::string& attemptID,
                                const ParsedAttemptSignal& signal);
};

}  // namespace orvane
