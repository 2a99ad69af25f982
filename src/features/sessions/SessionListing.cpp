/*
 * Keeps the page's list as entries and turns each new set of sessions into one replaced run of
 * rows. An update filters and orders the sessions, settles the selection, then matches old and new
 * entries from both ends; what lies between is rebuilt, along with the day headers it affects. Row
 * positions are counted from the old entries before these are overwritten, and each update leaves
 * behind the values that the next one compares with. Texts are written separately, from a row on
 * its own.
 */
#include "features/sessions/SessionListing.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "foundation/GameDay.h"

namespace orvane {

namespace {

// Floor, not truncation, so one second before the epoch belongs to day -1 rather than day 0.
std::int64_t listingDayOf(Instant instant) {
    return std::chrono::floor<std::chrono::days>(instant).time_since_epoch().count();
}

// Equal starts must compare false, as the sort requires; such sessions then keep the model's
// order.
bool listingStartsLater(const PlayerSessionSummary* a, const PlayerSessionSummary* b) {
    return a->session.startedAt > b->session.startedAt;
}

}  // namespace

void SessionListing::appendRows(const Entry& entry, std::vector<SessionListRow>& rows) {
    if (entry.opensDay) {
        rows.emplace_back(SessionListDayRow{Instant(std::chrono::days(entry.day))});
    }
    rows.emplace_back(
        SessionListSessionRow{entry.summary.session.id, entry.summary.session, entry.totals, entry.selected});
}

std::string SessionListing::dayTitle(const SessionListDayRow& row, const SessionDateFormatters& formatters) {
    return SessionsPageContent::dayHeader(GameDay::key(row.dayStart), formatters);
}

SessionRowContent SessionListing::rowContent(const SessionListSessionRow& row, const SessionDateFormatters& formatters) {
    return SessionsPageContent::row(row.session, row.totals,
                                    SessionsPageContent::timeRangeLabel(row.session, formatters.local));
}

SessionListing::Change SessionListing::update(const std::vector<PlayerSessionSummary>& sessions, bool showsHidden,
                                              const std::optional<std::string>& selectedID,
                                              const SessionActivityIndex& activity, Instant now,
                                              std::optional<Instant> unchangedBefore) {
    // These point into `sessions`, so they hold for this call only.
    std::vector<const PlayerSessionSummary*> visible;
    visible.reserve(sessions.size());
    for (const auto& summary : sessions) {
        if (showsHidden || !summary.isHiddenByDefault()) {
            visible.push_back(&summary);
        }
    }
    // The model lists them latest first already; only a list that is not gets sorted.
    if (!std::is_sorted(visible.begin(), visible.end(), listingStartsLater)) {
        std::stable_sort(visible.begin(), visible.end(), listingStartsLater);
    }

    const PlayerSessionSummary* chosen = nullptr;
    if (selectedID) {
        // The search covers hidden sessions too, so a selected one stays selected even without a
        // row. An unknown id falls back to the latest visible session.
        const auto found = std::find_if(sessions.begin(), sessions.end(),
                                        [&](const PlayerSessionSummary& s) { return s.session.id == *selectedID; });
        if (found != sessions.end()) {
            chosen = &*found;
        }
    }
    if (chosen == nullptr && !visible.empty()) {
        chosen = visible.front();
    }
    // Must be worked out before `selected_` is overwritten below.
    const bool sameChoice = chosen != nullptr ? selected_ && selected_->session.id == chosen->session.id : !selected_;
    const bool sameView = sameChoice && showsHidden == showsHidden_;
    selected_ = chosen != nullptr ? std::optional(*chosen) : std::nullopt;
    // Ids are unique in the list, so the chosen one is known by its place.
    const auto isChosen = [chosen](const PlayerSessionSummary& summary) { return &summary == chosen; };
    const auto unchanged = [&](const Entry& entry, const PlayerSessionSummary& summary) {
        // The totals come last, so a changed summary is settled without searching the activity.
        return entry.summary == summary && entry.selected == isChosen(summary) &&
               entry.totals == activity.totalsOf(summary.session, now);
    };

    // The sessions kept at both ends stay as they are.
    const std::size_t oldCount = entries_.size();
    const std::size_t newCount = visible.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && unchanged(entries_[head], *visible[head])) {
        ++head;
    }
    std::size_t tail = 0;
    if (unchangedBefore && sameView) {
        // Years of sessions that no change since touched and that ended
        // before every kill, loot and death either count holds: as shown.
        const Instant countedFrom = std::min(countedFrom_, activity.earliestCounted());
        // The bound takes in the last update's as well: had that one counted from 100 and this one
        // from 120, a session that ended at 110 may still show a kill that has since left the
        // lists.
        while (tail < oldCount - head && tail < newCount - head) {
            const auto& shown = entries_[oldCount - 1 - tail].summary.session;
            const auto& session = visible[newCount - 1 - tail]->session;
            // An open session can still gain kills, and a differing start means the two ends no
            // longer pair up.
            if (session.startedAt >= *unchangedBefore || !session.endedAt || *session.endedAt >= countedFrom ||
                shown.startedAt != session.startedAt) {
                break;
            }
            ++tail;
        }
    }
    // Goes on from where the quick walk stopped. The limit of `head` keeps an entry from being
    // counted at both ends.
    while (tail < oldCount - head && tail < newCount - head &&
           unchanged(entries_[oldCount - 1 - tail], *visible[newCount - 1 - tail])) {
        ++tail;
    }
    std::size_t oldEnd = oldCount - tail;
    std::size_t newEnd = newCount - tail;

    std::vector<Entry> middle;
    // One place more than the changed sessions need, for the kept one that may join below.
    middle.reserve(newEnd - head + 1);
    for (std::size_t k = head; k < newEnd; ++k) {
        const auto& summary = *visible[k];
        Entry entry;
        entry.summary = summary;
        entry.totals = activity.totalsOf(summary.session, now);
        entry.selected = isChosen(summary);
        entry.day = listingDayOf(summary.session.startedAt);
        middle.push_back(std::move(entry));
    }
    const auto previousDay = [&](std::size_t newIndex) -> const std::int64_t* {
        if (newIndex == 0) {
            return nullptr;
        }
        const std::size_t before = newIndex - 1;
        return before < head ? &entries_[before].day : &middle[before - head].day;
    };
    // The first kept session after the change opens its day only when the
    // session before it is of another day; if that differs, it is rebuilt too.
    while (tail > 0) {
        // A session is pulled in at most once: the next kept one still follows the same session as
        // before, so its header flag holds.
        const auto& first = entries_[oldEnd];
        const std::int64_t* before = previousDay(newEnd);
        const bool opensNow = before == nullptr || *before != first.day;
        if (opensNow == first.opensDay) {
            break;
        }
        middle.push_back(first);
        ++oldEnd;
        ++newEnd;
        --tail;
    }

    // Say the list holds A of day 2, then B and C of day 1, and B goes. A stays, and C joins the
    // rebuilt part because it now opens day 1. The change starts at row 2, removes B, C and one
    // header, 3 rows, and adds a header and C, 2 rows.
    Change change;
    change.rows.reserve(2 * middle.size());
    change.firstRow = head;
    for (std::size_t j = 0; j < head; ++j) {
        change.firstRow += entries_[j].opensDay ? 1 : 0;
    }
    std::size_t removedDays = 0;
    for (std::size_t j = head; j < oldEnd; ++j) {
        removedDays += entries_[j].opensDay ? 1 : 0;
    }
    change.removedRows = (oldEnd - head) + removedDays;
    std::size_t addedDays = 0;
    for (std::size_t k = 0; k < middle.size(); ++k) {
        const std::int64_t* before = previousDay(head + k);
        middle[k].opensDay = before == nullptr || *before != middle[k].day;
        addedDays += middle[k].opensDay ? 1 : 0;
        appendRows(middle[k], change.rows);
    }
    dayCount_ = dayCount_ + addedDays - removedDays;

    const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(head);
    if (middle.size() == oldEnd - head) {
        // A post most often rewrites the latest session: the thousands
        // after it stay where they are instead of moving twice.
        std::move(middle.begin(), middle.end(), at);
    } else {
        entries_.erase(at, entries_.begin() + static_cast<std::ptrdiff_t>(oldEnd));
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(head), std::make_move_iterator(middle.begin()),
                        std::make_move_iterator(middle.end()));
    }
    showsHidden_ = showsHidden;
    countedFrom_ = activity.earliestCounted();
    return change;
}

std::vector<SessionListRow> SessionListing::rows() const {
    std::vector<SessionListRow> rows;
    // One row per session and one per day header, so the vector does not grow again.
    rows.reserve(entries_.size() + dayCount_);
    for (const auto& entry : entries_) {
        appendRows(entry, rows);
    }
    return rows;
}

}  // namespace orvane
