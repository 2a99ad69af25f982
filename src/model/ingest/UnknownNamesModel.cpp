/*
 * Reports on events whose player name matched no profile and offers two ways to settle such a
 * name: ignoring it, or creating a profile and rematching its events. Either way, a run that
 * reaches its end goes through reloadStats, which publishes fresh figures and then calls
 * figuresChanged_. The shared state is ignoredRSNs_, which ignore fills with normalised names; the
 * stored list should be applied before the figures are read, or ignored names are counted again.
 */
#include "model/ingest/UnknownNamesModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "events/PlayerEventParser.h"
#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/UnicodeWhitespace.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

constexpr std::int64_t kRecentEventLimit = 300;
constexpr std::int64_t kUnknownRSNLimit = 8;

// Parsing is told not to throw, so malformed text gives a value that is not an array and ends as
// nullopt. One element of another type rejects the whole list: ["a", 1] gives nullopt, not {"a"}.
// An empty array is valid and gives an empty set.
std::optional<std::set<std::string>> decodeStringSet(const std::string& text) {
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::set<std::string> values;
    for (const auto& element : json) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        values.insert(element.get<std::string>());
    }
    return values;
}

}  // namespace

void UnknownNamesModel::applyStoredIgnoreList(const std::string& text) {
    if (auto names = decodeStringSet(text)) {
        ignoredRSNs_ = std::move(*names);
    }
}

Task<void> UnknownNamesModel::reloadStats(std::shared_ptr<PlayerDatabase> database) {
    std::optional<std::string> failure;
    try {
        // One trip to the worker for both figures.
        auto read = context_.onWorker([database, ignored = ignoredRSNs_] {
            // The count leaves ignored names out in the database, while the summaries are limited
            // first and filtered later: with 2 of the 8 newest names ignored, 6 are shown.
            return std::make_pair(database->countUnmatchedRSNEvents(ignored),
                                  database->fetchUnmatchedRSNSummaries(kUnknownRSNLimit));
        });
        auto [unmatched, summaries] = co_await read;
        unmatchedRSNEventCount.set(unmatched);
        for (const auto& summary : summaries) {
            AppLog::redactPlayerName(summary.rsn);
        }
        // Ignored names are left out without fetching older ones in their place.
        std::erase_if(summaries, [this](const UnmatchedRSNSummary& summary) {
            // The set holds normalised names, so the summary's name must take the same form before
            // the lookup.
            return ignoredRSNs_.contains(PlayerEventParser::normalizedRSN(summary.rsn));
        });
        recentUnknownRSNs.set(std::move(summaries));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.companionIssue.set(std::move(failure));
        co_return;
    }
    // Called only after both figures are published. An empty function would throw here, so the
    // constructor must be given a callable one.
    figuresChanged_();
}

Task<void> UnknownNamesModel::ignore(std::string rsn) {
    // Done before the database check, so the name is ignored in memory even if it cannot be
    // stored.
    ignoredRSNs_.insert(PlayerEventParser::normalizedRSN(rsn));
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // A std::set iterates in ascending order.
    const auto text = Json(ignoredRSNs_).dump();
    std::optional<std::string> failure;
    try {
        auto write = context_.onWorker(
            [database, text] { database->setSettingValue(text, std::string(AppSettingsKey::dinkIgnoredRSNs)); });
        co_await write;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.companionIssue.set(std::move(failure));
        co_return;
    }
    co_await reloadStats(database);
}

Task<void> UnknownNamesModel::createProfileFor(std::string rsn) {
    const std::string name(whitespace::trim(rsn));
    if (name.empty()) {
        co_return;
    }
    auto create = profiles_.createProfile(name, name, profiles_.accountType());
    co_await create;
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // The new profile is looked up by normalised name, with the profile's own name standing in
    // where it has no RSN. If none matches, no events are moved.
    const auto key = PlayerEventParser::normalizedRSN(name);
    const auto& list = profiles_.profiles();
    const auto match = std::find_if(list.begin(), list.end(), [&key](const PlayerProfile& profile) {
        return PlayerEventParser::normalizedRSN(profile.rsn.value_or(profile.name)) == key;
    });
    if (match == list.end()) {
        co_return;
    }
    // The profile list may be replaced while this waits.
    const std::string profileID = match->id;
    std::optional<std::string> failure;
    try {
        auto rematch =
            context_.onWorker([database, key, id = profileID] { database->rematchUnmatchedEvents(key, id); });
        co_await rematch;
        auto read = context_.onWorker([database, id = profiles_.activeProfileID(), order = context_.readOrder,
                                       list = static_cast<const void*>(&companion_.recentEvents)] {
            // The ticket is taken on the worker just before the fetch and travels back with the
            // events, as publishIfFresh needs it to judge this read. The list's address serves
            // only to identify the list.
            const auto ticket = order->take({list});
            try {
                return std::pair(database->fetchRecentEvents(id, kRecentEventLimit), ticket);
            } catch (...) {
                // A failed fetch has to give its ticket back here, because the exception skips the
                // withdrawal that follows publishing.
                order->withdraw(ticket, {list});
                throw;
            }
        });
        auto events = co_await read;
        context_.publishIfFresh(companion_.recentEvents, std::move(events.first), events.second);
        context_.readOrder->withdraw(events.second, {&companion_.recentEvents});
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.companionIssue.set(std::move(failure));
        co_return;
    }
    // Captures refused while the events had no profile are taken now.
    auto capture = captures_.captureWaitingSnapshots(profileID);
    co_await capture;
    // Comes last so that the figures no longer include the events just rematched.
    co_await reloadStats(database);
}

}  // namespace orvane
