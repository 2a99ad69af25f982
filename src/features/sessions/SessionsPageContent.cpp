/*
 * Prepares what the sessions list shows: it filters and sorts the summaries, groups them by day,
 * picks the one to detail and writes the row texts. `groupedByDay` and `selectedSession` expect
 * the result of `visibleSessions`, since they rely on its latest-first order without sorting the
 * sessions again.
 */
#include "features/sessions/SessionsPageContent.h"

#include <algorithm>
#include <unordered_map>

#include "features/sessions/SessionDetailContent.h"
#include "foundation/GameDay.h"
#include "kit/GPFormatter.h"

namespace orvane {

std::vector<PlayerSessionSummary> SessionsPageContent::visibleSessions(
    const std::vector<PlayerSessionSummary>& sessions, bool showsHidden) {
    std::vector<PlayerSessionSummary> visible;
    visible.reserve(sessions.size());
    for (const auto& summary : sessions) {
        if (showsHidden || !summary.isHiddenByDefault()) {
            visible.push_back(summary);
        }
    }
    // Sessions with the same start keep their given order, so rows do not swap places between
    // calls.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const auto& a, const auto& b) { return a.session.startedAt > b.session.startedAt; });
    return visible;
}

std::vector<SessionDayGroup> SessionsPageContent::groupedByDay(const std::vector<PlayerSessionSummary>& visible) {
    std::vector<SessionDayGroup> groups;
    // Found by key, not by a walk over the groups: years of play hold thousands of days.
    std::unordered_map<std::string, std::size_t> groupOfDay;
    for (const auto& summary : visible) {
        auto key = GameDay::key(summary.session.startedAt);
        // The key is copied into the map here, which leaves the local one free to be moved into
        // the group below. The map holds indexes because `groups` may reallocate as it grows.
        const auto [found, added] = groupOfDay.try_emplace(key, groups.size());
        if (added) {
            groups.push_back({std::move(key), {summary}});
        } else {
            groups[found->second].sessions.push_back(summary);
        }
    }
    // Keys of the form "yyyy-MM-dd" sort as text in date order, so "2024-10-01" comes before
    // "2024-09-30" here. The indexes in `groupOfDay` no longer hold after this sort.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
    return groups;
}

std::optional<PlayerSessionSummary> SessionsPageContent::selectedSession(
    const std::vector<PlayerSessionSummary>& sessions, const std::vector<PlayerSessionSummary>& visible,
    const std::optional<std::string>& selectedID) {
    // Searches the full list, so a selected session stays selected when the filter hides it. An id
    // no longer in the list falls through to the first visible session.
    if (selectedID) {
        for (const auto& summary : sessions) {
            if (summary.session.id == *selectedID) {
                return summary;
            }
        }
    }
    if (!visible.empty()) {
        return visible.front();
    }
    return std::nullopt;
}

std::string SessionsPageContent::timeRangeLabel(const PlayerSession& session, const LocalizedFormatter& local) {
    std::string label = local.shortTime(session.startedAt) + " \u2013 ";
    label += session.endedAt ? local.shortTime(*session.endedAt) : std::string("now");
    return label;
}

// The day is formatted in UTC to match the key; a local zone could shift it to the day before or
// after.
std::string SessionsPageContent::dayHeader(const std::string& key, const SessionDateFormatters& formatters) {
    auto day = GameDay::date(key);
    return day ? formatters.utc.abbreviatedDate(*day) : key;
}

SessionRowContent SessionsPageContent::row(const PlayerSession& session, const SessionTickerStats& stats,
                                           const LocalizedFormatter& local) {
    return row(session, stats, timeRangeLabel(session, local));
}

// Reduces the stats to the totals a row needs, so every overload ends in the one below and rows
// look the same whichever is called.
SessionRowContent SessionsPageContent::row(const PlayerSession& session, const SessionTickerStats& stats,
                                           std::string timeRange) {
    return row(session, SessionRowTotals{stats.totalKills(), stats.lootValueGP, stats.deathCount},
               std::move(timeRange));
}

SessionRowContent SessionsPageContent::row(const PlayerSession& session, const SessionRowTotals& totals,
                                           std::string timeRange) {
    SessionRowContent row;
    row.timeRange = std::move(timeRange);
    row.isLive = session.isOpen();
    row.kills = std::to_string(totals.kills);
    row.lootValue = GPFormatter::string(totals.lootValueGP);
    // With no deaths the field stays absent instead of reading "0", unlike kills and loot value,
    // which are always written.
    if (totals.deathCount >= 1) {
        row.deaths = std::to_string(totals.deathCount);
    }
    row.kindLabel = std::string(SessionDetailContent::kindLabel(session.kind));
    return row;
}

}  // namespace orvane
