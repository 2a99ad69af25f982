#include "features/sessions/SessionsPageContent.h"

#include <algorithm>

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
    std::stable_sort(visible.begin(), visible.end(),
                     [](const auto& a, const auto& b) { return a.session.startedAt > b.session.startedAt; });
    return visible;
}

std::vector<SessionDayGroup> SessionsPageContent::groupedByDay(const std::vector<PlayerSessionSummary>& visible) {
    std::vector<SessionDayGroup> groups;
    for (const auto& summary : visible) {
        auto key = GameDay::key(summary.session.startedAt);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.day == key; });
        if (found == groups.end()) {
            groups.push_back({std::move(key), {summary}});
        } else {
            found->sessions.push_back(summary);
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
    return groups;
}

std::optional<PlayerSessionSummary> SessionsPageContent::selectedSession(
    const std::vector<PlayerSessionSummary>& sessions, const std::vector<PlayerSessionSummary>& visible,
    const std::optional<std::string>& selectedID) {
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

std::string SessionsPageContent::dayHeader(const std::string& key, const SessionDateFormatters& formatters) {
    auto day = GameDay::date(key);
    return day ? formatters.utc.abbreviatedDate(*day) : key;
}

SessionRowContent SessionsPageContent::row(const PlayerSession& session, const SessionTickerStats& stats,
                                           const LocalizedFormatter& local) {
    SessionRowContent row;
    row.timeRange = timeRangeLabel(session, local);
    row.isLive = session.isOpen();
    row.kills = std::to_string(stats.totalKills());
    row.lootValue = GPFormatter::string(stats.lootValueGP);
    if (stats.deathCount >= 1) {
        row.deaths = std::to_string(stats.deathCount);
    }
    row.kindLabel = std::string(SessionDetailContent::kindLabel(session.kind));
    return row;
}

}  // namespace orvane
