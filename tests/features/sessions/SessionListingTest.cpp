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

SessionListing::Change update(SessionListing& listing, const ListingState& state, Instant now) {
    const SessionActivityIndex activity(state.events, state.loot, state.deaths);
    return listing.update(state.sessions, state.showsHidden, state.selectedID, activity, now);
}

PlayerSessionSummary* find(ListingState& state, const std::string& id) {
    for (auto& summary : state.sessions) {
        if (summary.session.id == id) {
            return &summary;
        }
    }
    return nullptr;
}

void removeSession(ListingState& state, const std::string& id) {
    std::erase_if(state.sessions, [&](const auto& summary) { return summary.session.id == id; });
}

// Each step changes the model as a post, a click or a toggle does; the kept
// listing, and the rows it announced applied to the rows before, must match
// a rebuild, and touch no more rows than the step changed.
TEST(SessionListingTest, EachChangeRebuildsOnlyWhatItTouchedAndMatchesAFullRebuild) {
    const SessionDateFormatters formatters("en_US", "America/New_York");
    const Instant now = sessionTestInstant(2 * kDay + 9'000);
    ListingState state;
    state.sessions = {makeSummary("s3", kDay + 8'000, std::nullopt, 4),
                      makeSummary("s2", kDay + 1'000, kDay + 2'000, 3), makeSummary("h", 5'000, 5'000, 1),
                      makeSummary("s1", 3'600, 4'000, 2)};
    state.deaths = {makeDeathRecord("d1", "s2", kDay + 1'100)};

    struct Step {
        const char* what;
        std::function<void(ListingState&)> change;
        std::size_t mostRows;  // of the list before the step, replaced
    };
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
             s.sessions.insert(s.sessions.begin() + 2, makeSummary("s2b", kDay + 4'000, kDay + 4'500, 2));
         },
         2},
        {"a merge removes a session and widens another",
         [](ListingState& s) {
             removeSession(s, "s2b");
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
    auto shown = update(listing, state, now).rows;
    ASSERT_EQ(shownTexts(shown, formatters), rebuiltRows(state, now, formatters));
    for (const auto& step : steps) {
        step.change(state);
        const auto change = update(listing, state, now);
        const auto expected = rebuiltRows(state, now, formatters);
        EXPECT_EQ(shownTexts(listing.rows(), formatters), expected) << step.what;
        EXPECT_LE(change.removedRows, step.mostRows) << step.what;
        ASSERT_LE(change.firstRow + change.removedRows, shown.size()) << step.what;
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow),
                    shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow + change.removedRows));
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(change.firstRow), change.rows.begin(),
                     change.rows.end());
        EXPECT_EQ(shown, listing.rows()) << step.what;
        EXPECT_EQ(shownTexts(shown, formatters), expected) << step.what;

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

}  // namespace
}  // namespace orvane
