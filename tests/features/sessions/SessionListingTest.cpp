/*
 * Checks that a session list kept up to date step by step always equals one written from scratch.
 * A ListingState plays the model, and update hands it to the listing, which returns a change: the
 * first row affected, how many old rows to remove there and the rows to put in their place.
 * rebuiltRows works out the expected list through SessionsPageContent and SessionTicker, and
 * shownTexts brings the listing's rows into the same form. The listing keeps its rows between
 * calls, so the steps within a test build on each other and must run in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <variant>

#include "features/sessions/SessionListing.h"
#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SessionTicker.h"

namespace orvane {
namespace {

using testing::makeDeathRecord;
using testing::makeKillEvent;
using testing::makeLootRecord;
using testing::makeSummary;
using testing::sessionTestInstant;

// Times in these tests are seconds from the base of sessionTestInstant, so 2 * kDay + 100 is
// shortly into the third day counted from there.
constexpr double kDay = 86'400;

struct ListingState {
    std::vector<PlayerSessionSummary> sessions;
    std::vector<RawPlayerEvent> events;
    std::vector<LootRecord> loot;
    std::vector<DeathRecord> deaths;
    std::optional<std::string> selectedID;
    bool showsHidden = false;
};

// What one row shows: a day's title, or a session's id, texts and selection.
using ShownRow = std::variant<std::string, std::tuple<std::string, SessionRowContent, bool>>;

// Resolves rows to the texts a reader would see, so that they can be compared with rebuiltRows,
// which has no SessionListRow values.
std::vector<ShownRow> shownTexts(const std::vector<SessionListRow>& rows, const SessionDateFormatters& formatters) {
    std::vector<ShownRow> shown;
    for (const auto& row : rows) {
        if (const auto* day = std::get_if<SessionListDayRow>(&row)) {
            shown.emplace_back(SessionListing::dayTitle(*day, formatters));
        } else {
            const auto& session = std::get<SessionListSessionRow>(row);
            shown.emplace_back(
                std::tuple(session.sessionID, SessionListing::rowContent(session, formatters), session.selected));
        }
    }
    return shown;
}

// The whole list written again from nothing, as the page did on every change.
std::vector<ShownRow> rebuiltRows(const ListingState& state, Instant now, const SessionDateFormatters& formatters) {
    const auto visible = SessionsPageContent::visibleSessions(state.sessions, state.showsHidden);
    const auto selected = SessionsPageContent::selectedSession(state.sessions, visible, state.selectedID);
    // Computed for the visible sessions, the same ones the loops below walk through. The lookup by
    // id uses at, which would throw for a session without stats.
    const auto stats = SessionTicker::computeEach(visible, state.events, state.loot, state.deaths, now);
    std::vector<ShownRow> rows;
    for (const auto& group : SessionsPageContent::groupedByDay(visible)) {
        rows.emplace_back(SessionsPageContent::dayHeader(group.day, formatters));
        for (const auto& summary : group.sessions) {
            rows.emplace_back(
                std::tuple(summary.session.id,
                           SessionsPageContent::row(summary.session, stats.at(summary.session.id), formatters.local),
                           selected && selected->session.id == summary.session.id));
        }
    }
    return rows;
}

// The activity index is built from the state for this one call and is gone when it returns, so the
// listing must not keep a reference to it. Without unchangedBefore it gets no hint about what it
// may skip.
SessionListing::Change update(SessionListing& listing, const ListingState& state, Instant now,
                              std::optional<Instant> unchangedBefore = std::nullopt) {
    const SessionActivityIndex activity(state.events, state.loot, state.deaths);
    return listing.update(state.sessions, state.showsHidden, state.selectedID, activity, now, unchangedBefore);
}

// Returns a pointer into the vector, valid until sessions are added or removed, or null for an
// unknown id. The steps use the result unchecked, so the session they name must exist at that
// point.
PlayerSessionSummary* find(ListingState& state, const std::string& id) {
    for (auto& summary : state.sessions) {
        if (summary.session.id == id) {
            return &summary;
        }
    }
    return nullptr;
}

// Takes out the session alone; its events, loot and deaths stay in the state.
void removeSession(ListingState& state, const std::string& id) {
    std::erase_if(state.sessions, [&](const auto& summary) { return summary.session.id == id; });
}

// Each step changes the model as a post, a click or a toggle does; the kept
// listing, and the rows it announced applied to the rows before, must match
// a rebuild, and touch no more rows than the step changed.
TEST(SessionListingTest, EachChangeRebuildsOnlyWhatItTouchedAndMatchesAFullRebuild) {
    const SessionDateFormatters formatters("en_US", "America/New_York");
    // Held fixed through all steps, so the length of an open session does not change by itself and
    // a step without changes can be required to replace 0 rows.
    const Instant now = sessionTestInstant(2 * kDay + 9'000);
    ListingState state;
    // Newest first, the order the later insertions keep as well. The session h has no length and
    // stays out of the list until the step that shows short sessions.
    state.sessions = {makeSummary("s3", kDay + 8'000, std::nullopt, 4),
                      makeSummary("s2", kDay + 1'000, kDay + 2'000, 3), makeSummary("h", 5'000, 5'000, 1),
                      makeSummary("s1", 3'600, 4'000, 2)};
    state.deaths = {makeDeathRecord("d1", "s2", kDay + 1'100)};

    struct Step {
        const char* what;
        std::function<void(ListingState&)> change;
        std::size_t mostRows;  // of the list before the step, replaced
    };
    // The steps share one state, so reordering them can break them: the merge removes s2b, which
    // the step before it added. A limit of 2 leaves room for a day's header and one session. It
    // counts old rows replaced, so rows that are merely added do not use it up.
    const std::vector<Step> steps{
        {"an event of the open session",
         [](ListingState& s) {
             find(s, "s3")->eventCount = 5;
             s.events.push_back(makeKillEvent("k1", kDay + 8'100, "Vorkath", 1));
         },
         2},
        {"loot of an old session",
         [](ListingState& s) { s.loot.push_back(makeLootRecord("l1", "s1", 3'700, 125'000)); }, 2},
        {"a new session on a new day closes the open one",
         [](ListingState& s) {
             find(s, "s3")->session.endedAt = sessionTestInstant(kDay + 8'200);
             s.sessions.insert(s.sessions.begin(), makeSummary("s4", 2 * kDay + 100, std::nullopt, 2));
         },
         2},
        {"a back-filled session between two of one day",
         [](ListingState& s) {
             // At this point s4 and s3 come first, so position 2 puts s2b, starting at 4'000 of
             // its day, between s3 at 8'000 and s2 at 1'000.
             s.sessions.insert(s.sessions.begin() + 2, makeSummary("s2b", kDay + 4'000, kDay + 4'500, 2));
         },
         2},
        {"a merge removes a session and widens another",
         [](ListingState& s) {
             removeSession(s, "s2b");
             // s2 takes over the end of the removed s2b, kDay + 4'500, as a merge of the two would
             // leave it.
             find(s, "s2")->session.endedAt = sessionTestInstant(kDay + 4'500);
             find(s, "s2")->eventCount = 6;
         },
         4},
        {"the last shown session of a day goes", [](ListingState& s) { removeSession(s, "s1"); }, 2},
        {"a click selects an older session", [](ListingState& s) { s.selectedID = "s2"; }, 6},
        {"short sessions shown", [](ListingState& s) { s.showsHidden = true; }, 6},
        {"a session's start moves to the day before",
         [](ListingState& s) { find(s, "s2")->session.startedAt = sessionTestInstant(kDay - 600); }, 6},
        {"nothing changed", [](ListingState&) {}, 0},
        {"every session gone", [](ListingState& s) { s.sessions.clear(); }, 8},
    };

    SessionListing listing;
    // The listing starts empty, so the rows of its first change are the complete list. This copy
    // is then updated from the announced changes alone, as a view would be.
    auto shown = update(listing, state, now).rows;
    // Fatal on purpose: the steps below would otherwise compare against a wrong starting point.
    ASSERT_EQ(shownTexts(shown, formatters), rebuiltRows(state, now, formatters));
    for (const auto& step : steps) {
        step.change(state);
        const auto change = update(listing, state, now);
        const auto expected = rebuiltRows(state, now, formatters);
        EXPECT_EQ(shownTexts(listing.rows(), formatters), expected) << step.what;
        // A listing that replaced everything each time would still show the right rows; this limit
        // is what makes it fail.
        EXPECT_LE(change.removedRows, step.mostRows) << step.what;
        // Also fatal, because erasing past the end of shown would be undefined behaviour.
        ASSERT_LE(change.firstRow + change.removedRows, shown.size()) << step.what;
        // firstRow counts in the list as it was before the step. Removing first and then inserting
        // at the same index works because the removed rows begin at that index and nothing before
        // it moves.
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow),
                    shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow + change.removedRows));
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow), change.rows.begin(),
                     change.rows.end());
        // Compares the rows themselves, which may differ even where their texts agree.
        EXPECT_EQ(shown, listing.rows()) << step.what;
        EXPECT_EQ(shownTexts(shown, formatters), expected) << step.what;

        // In the expected list a plain string is a day's header and a tuple is a session, so the
        // counts come from the rebuild and not from the listing being tested.
        std::size_t days = 0;
        for (const auto& row : expected) {
            days += std::holds_alternative<std::string>(row) ? 1 : 0;
        }
        EXPECT_EQ(listing.dayCount(), days) << step.what;
        EXPECT_EQ(listing.sessionCount(), expected.size() - days) << step.what;
        const auto visible = SessionsPageContent::visibleSessions(state.sessions, state.showsHidden);
        EXPECT_EQ(listing.selected(), SessionsPageContent::selectedSession(state.sessions, visible, state.selectedID))
            << step.what;
    }
}

// A fold names the earliest session it touched: the listing leaves the
// sessions before it uncompared when they ended before anything counted,
// and still matches a rebuild, also when a kill drops out of the recent
// lists and an older session's count falls.
TEST(SessionListingTest, SessionsBeforeAFoldAreLeftAloneYetMatchARebuild) {
    const SessionDateFormatters formatters("en_US", "America/New_York");
    const Instant now = sessionTestInstant(6 * kDay + 9'000);
    ListingState state;
    // Five closed sessions of 3'000 seconds each, a day apart, from s5 down to s1 so that the
    // newest comes first. The open one is put in front of them afterwards.
    for (int day = 5; day >= 1; --day) {
        state.sessions.push_back(makeSummary("s" + std::to_string(day), day * kDay, day * kDay + 3'000, 3));
    }
    state.sessions.insert(state.sessions.begin(), makeSummary("open", 6 * kDay, std::nullopt, 3));
    // k5 falls into s5 and k6 into the open session, so s5 is the oldest session with a kill when
    // the listing is first filled.
    state.events = {makeKillEvent("k5", 5 * kDay + 100, "Vorkath", 1),
                    makeKillEvent("k6", 6 * kDay + 100, "Vorkath", 2)};
    const auto openStart = sessionTestInstant(6 * kDay);

    struct Step {
        const char* what;
        std::function<void(ListingState&)> change;
        Instant unchangedBefore;
        std::size_t mostRows;  // a day's header and its session per session changed
    };
    const std::vector<Step> steps{
        {"a kill in the open session",
         [](ListingState& s) {
             find(s, "open")->eventCount = 4;
             s.events.push_back(makeKillEvent("k7", 6 * kDay + 200, "Vorkath", 3));
         },
         openStart, 2},
        // The oldest session with a count is compared though the new count
        // starts after it: it counted before.
        {"the oldest kill drops out of the recent lists",
         [](ListingState& s) {
             find(s, "open")->eventCount = 5;
             // The first event is k5, the only kill of s5, so the row of s5 changes along with
             // that of the open session. Two sessions with their day headers make the limit of 4.
             s.events.erase(s.events.begin());
             s.events.push_back(makeKillEvent("k8", 6 * kDay + 300, "Vorkath", 4));
         },
         openStart, 4},
        {"loot back-filled into an older session",
         [](ListingState& s) {
             // The loot falls 300 seconds into s4, so the hint has to reach back to the start of
             // s4. With openStart it would claim that s4 had not changed.
             find(s, "s4")->eventCount = 4;
             s.loot.push_back(makeLootRecord("l4b", "s4", 4 * kDay + 300, 10'000));
         },
         sessionTestInstant(4 * kDay), 2},
    };
    SessionListing listing;
    // Fills the listing without a hint; there are no earlier rows it could keep.
    update(listing, state, now);
    for (const auto& step : steps) {
        step.change(state);
        const auto change = update(listing, state, now, step.unchangedBefore);
        EXPECT_EQ(shownTexts(listing.rows(), formatters), rebuiltRows(state, now, formatters)) << step.what;
        EXPECT_LE(change.removedRows, step.mostRows) << step.what;
    }

    // Told that nothing before the open session changed, the listing does
    // not look at the oldest one again; without the hint, it does.
    find(state, "s1")->session.endedAt = sessionTestInstant(kDay + 3'600);
    update(listing, state, now, openStart);
    // A stale row is the expected result here. The listing trusts the hint, so a caller that names
    // too late a time gets a list that no longer matches the model.
    EXPECT_NE(shownTexts(listing.rows(), formatters), rebuiltRows(state, now, formatters));
    // Without a hint s1 is compared again, and the same listing catches up without being built
    // anew.
    update(listing, state, now);
    EXPECT_EQ(shownTexts(listing.rows(), formatters), rebuiltRows(state, now, formatters));
}

}  // namespace
}  // namespace orvane
