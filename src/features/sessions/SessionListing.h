#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "features/sessions/SessionActivityIndex.h"
#include "features/sessions/SessionDateFormatters.h"
#include "features/sessions/SessionsPageContent.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// A row holds what its texts are written from; they are written only when
// the row is painted, so a first look at years of sessions formats the
// dozen rows on screen, not thousands.
struct SessionListDayRow {
    Instant dayStart;  // 00:00 UTC of the game day
    friend bool operator==(const SessionListDayRow&, const SessionListDayRow&) = default;
};
struct SessionListSessionRow {
    std::string sessionID;
    PlayerSession session;
    SessionRowTotals totals;
    bool selected = false;
    friend bool operator==(const SessionListSessionRow&, const SessionListSessionRow&) = default;
};
// A header row per game day, then a row per session of that day.
using SessionListRow = std::variant<SessionListDayRow, SessionListSessionRow>;

// The Sessions page's list, kept between changes of the model: a change
// rebuilds only the sessions it touched (a post most often touches the
// latest one), so its cost does not grow with years of stored sessions.
class SessionListing {
public:
    // The rows [firstRow, firstRow + removedRows) of the list before are
    // now `rows`; nothing changed when both are empty.
    struct Change {
        std::size_t firstRow = 0;
        std::size_t removedRows = 0;
        std::vector<SessionListRow> rows;
    };

    // `sessions` as the model lists them. Visible and selected as
    // `SessionsPageContent` picks them. With `unchangedBefore`, every
    // session starting before it is as it was at the last update: those
    // that also ended before any activity counted are not compared again.
    Change update(const std::vector<PlayerSessionSummary>& sessions, bool showsHidden,
                  const std::optional<std::string>& selectedID, const SessionActivityIndex& activity, Instant now,
                  std::optional<Instant> unchangedBefore = std::nullopt);

    // Every row, as the last change left them.
    std::vector<SessionListRow> rows() const;
    // The texts a row shows.
    static std::string dayTitle(const SessionListDayRow& row, const SessionDateFormatters& formatters);
    static SessionRowContent rowContent(const SessionListSessionRow& row, const SessionDateFormatters& formatters);
    const std::optional<PlayerSessionSummary>& selected() const { return selected_; }
    std::size_t sessionCount() const { return entries_.size(); }
    std::size_t dayCount() const { return dayCount_; }

private:
    struct Entry {
        PlayerSessionSummary summary;
        SessionRowTotals totals;
        bool selected = false;
        bool opensDay = false;
        std::int64_t day = 0;  // UTC days since the epoch, as the game-day key counts them
    };
    static void appendRows(const Entry& entry, std::vector<SessionListRow>& rows);

    std::vector<Entry> entries_;
    std::size_t dayCount_ = 0;
    std::optional<PlayerSessionSummary> selected_;
    // What the last update showed by: hidden sessions or not, and the
    // earliest activity its totals counted.
    bool showsHidden_ = false;
    Instant countedFrom_ = Instant::max();
};

}  // namespace orvane
