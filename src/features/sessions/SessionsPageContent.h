#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/sessions/SessionActivityIndex.h"
#include "features/sessions/SessionDateFormatters.h"
#include "features/sessions/SessionTickerStats.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// The sessions of one UTC game day, latest first.
struct SessionDayGroup {
    std::string day;  // "yyyy-MM-dd"
    std::vector<PlayerSessionSummary> sessions;
    friend bool operator==(const SessionDayGroup&, const SessionDayGroup&) = default;
};

// What one session row of the list shows.
struct SessionRowContent {
    std::string timeRange;
    bool isLive = false;
    std::string kills;
    std::string lootValue;
    std::optional<std::string> deaths;  // only with one death or more
    std::string kindLabel;
    friend bool operator==(const SessionRowContent&, const SessionRowContent&) = default;
};

// What the Sessions page lists and which session it details.
class SessionsPageContent {
public:
    // Sessions of 2 events or more (all when `showsHidden`), latest start first, stable.
    static std::vector<PlayerSessionSummary> visibleSessions(const std::vector<PlayerSessionSummary>& sessions,
                                                             bool showsHidden);
    // Grouped by the UTC day of the start, the latest day first.
    static std::vector<SessionDayGroup> groupedByDay(const std::vector<PlayerSessionSummary>& visible);
    // The clicked session while the model still has it (hidden or not),
    // else the latest visible one.
    static std::optional<PlayerSessionSummary> selectedSession(const std::vector<PlayerSessionSummary>& sessions,
                                                               const std::vector<PlayerSessionSummary>& visible,
                                                               const std::optional<std::string>& selectedID);
    // "9:41 PM – 10:30 PM", or "9:41 PM – now" while open; local times.
    static std::string timeRangeLabel(const PlayerSession& session, const LocalizedFormatter& local);
    // The key's own day in the abbreviated date style, the same in every
    // zone. A key that does not parse stays as it is.
    static std::string dayHeader(const std::string& key, const SessionDateFormatters& formatters);
    static SessionRowContent row(const PlayerSession& session, const SessionTickerStats& stats,
                                 const LocalizedFormatter& local);
    // The same with the session's time range already written (a page keeps
    // the labels of sessions whose times did not change).
    static SessionRowContent row(const PlayerSession& session, const SessionTickerStats& stats,
                                 std::string timeRange);
    static SessionRowContent row(const PlayerSession& session, const SessionRowTotals& totals,
                                 std::string timeRange);
};

}  // namespace orvane
