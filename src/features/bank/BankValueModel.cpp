/*
 * Takes bank captures from incoming events to stored, valued snapshots and publishes history,
 * holdings and item names. processSnapshotEvent checks and parses an event, prices and stores it
 * through worker_, then reprices older captures and reloads what is shown. Database work, parsing
 * and price requests run in lambdas given to runOn with both executors, while the published
 * members are assigned in the coroutines outside them. loadSnapshots fills the history first, then
 * the holdings of its first two captures. bankIssue is shared by both paths, and issueOrigin_
 * records which one wrote it.
 */
#include "features/bank/BankValueModel.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>

#include "features/bank/BankSnapshotParser.h"
#include "features/bank/BankValueCalculator.h"
#include "features/prices/PriceRefreshPolicy.h"
#include "foundation/RandomUuid.h"
#include "records/events/PlayerEventSource.h"

namespace orvane {
namespace {

constexpr const char* kBankWaitingText = "Bank snapshot waiting for a matching profile RSN.";
constexpr const char* kBankUnreadableText = "Bank snapshot payload could not be parsed.";

// The store keeps one line per item, so a repeated id would make the capture
// unstorable on every delivery: repeats are summed into the first line.
std::vector<BankItemLine> mergedBankLines(const std::vector<BankItemLine>& lines) {
    std::vector<BankItemLine> merged;
    std::map<std::int64_t, std::size_t> positions;
    for (const auto& line : lines) {
        // merged.size() is read before the push, so it is the index the new line will get; an
        // index stays valid when the vector grows, a pointer would not.
        const auto [it, inserted] = positions.emplace(line.itemID, merged.size());
        if (inserted) {
            merged.push_back(line);
        } else if (__builtin_add_overflow(merged[it->second].quantity, line.quantity, &merged[it->second].quantity)) {
            // Quantities from the parser are at least 1, so an overflow can only be upward and is
            // held at the maximum. In the plain case 5 and 7 of one id become 12.
            merged[it->second].quantity = std::numeric_limits<std::int64_t>::max();
        }
    }
    return merged;
}

std::map<std::int64_t, std::int64_t> bankUnitPrices(const std::map<std::int64_t, CachedPrice>& rows) {
    std::map<std::int64_t, std::int64_t> prices;
    for (const auto& [id, row] : rows) {
        // A row with neither side quoted gets no entry, so its item ends up unpriced instead of
        // worth 0.
        if (const auto price = BankValueCalculator::unitPrice(row)) {
            prices.emplace(id, *price);
        }
    }
    return prices;
}

// The outcome of the worker's step from the first check to the stored capture.
struct BankStoreStep {
    enum class Outcome { stored, alreadyStored, unreadable } outcome = Outcome::stored;
    // Empty when no request was made, for instance when the cache was recent enough or the bank
    // held cash alone.
    std::optional<ServiceReachability> reachability;
    // The prices service failed: the capture was valued from the cache alone.
    std::optional<std::string> pricesFailure;
};

// Prices together with how they were come by: failure can be set while unitPrices still holds cash
// and cached prices.
struct BankPricing {
    std::map<std::int64_t, std::int64_t> unitPrices;
    std::optional<ServiceReachability> reachability;
    std::optional<std::string> failure;
};

// Worker: unit prices for `ids`. Cash takes its face value without asking
// anyone; the rest comes from the cache, refreshed by one request when the
// newest cached row among them is due (items the service never quotes, such
// as untradeables, then cannot make every capture ask again). A failed
// request leaves what the cache holds.
BankPricing bankPricing(PlayerDatabase& database, const PricesClient& client, Clock& clock,
                        const std::vector<std::int64_t>& ids, bool mayAsk) {
    BankPricing pricing;
    std::vector<std::int64_t> market;
    for (const auto id : ids) {
        if (const auto face = BankValueCalculator::faceValue(id)) {
            pricing.unitPrices.emplace(id, *face);
        } else {
            market.push_back(id);
        }
    }
    if (market.empty()) {
        return pricing;
    }
    auto cached = database.fetchPriceCache(market);
    std::optional<Instant> newest;
    for (const auto& [id, row] : cached) {
        // Rows fetched at 10:00 and 10:05 give 10:05; with no cached row newest stays empty.
        newest = newest ? std::max(*newest, row.fetchedAt) : row.fetchedAt;
    }
    const Instant now = clock.now();
    if (mayAsk && PriceRefreshPolicy::shouldFetch(newest, now)) {
        std::optional<PricesLatestResult> latest;
        // The try covers the request alone: its failure is recorded and pricing goes on, whereas a
        // database exception leaves this function and is caught by the calling coroutine.
        try {
            latest = client.fetchLatest(market, now);
        } catch (const std::exception& error) {
            pricing.failure = error.what();
            pricing.reachability = ServiceReachability{
                .status = ServiceReachabilityStatus::unreachable, .checkedAt = clock.now(), .detail = error.what()};
        }
        if (latest) {
            pricing.reachability = ServiceReachability{.status = ServiceReachabilityStatus::reachable,
                                                       .checkedAt = latest->fetchedAt,
                                                       .detail = "Bank prices fetched"};
            std::vector<CachedPrice> rows;
            rows.reserve(latest->quotes.size());
            for (const auto& [id, quote] : latest->quotes) {
                const auto stored = cached.find(id);
                // The timeseriesJSON already cached is handed on with the new quote, so that
                // refreshing the latest price does not replace it with nothing.
                rows.push_back(CachedPrice::fromQuote(
                    quote, latest->fetchedAt, stored == cached.end() ? std::nullopt : stored->second.timeseriesJSON));
            }
            database.upsertPriceCache(rows);
            // Read again so that cached items without a new quote stay in the map beside the
            // refreshed ones.
            cached = database.fetchPriceCache(market);
        }
    }
    for (const auto& [id, price] : bankUnitPrices(cached)) {
        pricing.unitPrices.emplace(id, price);
    }
    return pricing;
}

}  // namespace

BankValueModel::BankValueModel(Executor& main, Executor& worker, std::shared_ptr<Clock> clock,
                               const PricesClient& pricesClient, std::optional<std::string> timeZoneID)
    : main_(main),
      worker_(worker),
      clock_(std::move(clock)),
      pricesClient_(pricesClient),
      timeZoneID_(std::move(timeZoneID)) {}

std::optional<BankSnapshot> BankValueModel::previousBankSnapshot() const {
    const auto& snapshots = bankSnapshots.get();
    if (snapshots.size() < 2) {
        return std::nullopt;
    }
    return snapshots[1];
}

std::optional<BankSnapshotDelta> BankValueModel::bankValueDelta() const {
    const auto& snapshots = bankSnapshots.get();
    if (snapshots.size() < 2) {
        return std::nullopt;
    }
    // Relies on the history being newest first: index 0 is the current total and 1 the previous.
    return BankSnapshotDelta::between(snapshots[0].totalGP, snapshots[1].totalGP);
}

void BankValueModel::setIssue(std::optional<std::string> text, IssueOrigin origin) {
    // The origin is recorded even when the text is cleared; loadSnapshots uses it to tell whose
    // message stands.
    issueOrigin_ = origin;
    assign(bankIssue, std::move(text));
}

// Runs in three stages: check and parse, price and store, then refresh what depends on the result.
// Exits that neither stored anything nor hit an exception return noop; an exception from the
// worker's steps still counts as finished.
Task<BankSnapshotProcessResult> BankValueModel::processSnapshotEvent(RawPlayerEvent event,
                                                                     std::shared_ptr<PlayerDatabase> database,
                                                                     NameLookup resolveName,
                                                                     std::optional<std::string> shownProfileID) {
    if (!database) {
        co_return BankSnapshotProcessResult::noop();
    }
    if (!event.profileID) {
        setIssue(std::optional<std::string>(kBankWaitingText), IssueOrigin::capture);
        co_return BankSnapshotProcessResult::noop();
    }
    if (event.hasParseError) {
        co_return BankSnapshotProcessResult::noop();
    }
    const std::string profileID = *event.profileID;
    const bool shown = shownProfileID == profileID;

    std::optional<std::string> failure;
    std::optional<BankSnapshotParser::Result> parsed;
    bool alreadyStored = false;
    try {
        // The lambda holds copies of the event and the shared database pointer, so both live until
        // the work ends.
        auto check = runOn(worker_, main_, [database, event] {
            std::pair<bool, std::optional<BankSnapshotParser::Result>> answer;
            answer.first = database->bankSnapshotExists(event.externalID);
            // A redelivered event is recognised by its external id before any parsing or price
            // request.
            if (!answer.first) {
                answer.second = BankSnapshotParser::parseItems(event.payloadJSON);
            }
            return answer;
        });
        auto answer = co_await check;
        alreadyStored = answer.first;
        parsed = std::move(answer.second);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        setIssue(failure, IssueOrigin::capture);
        co_return BankSnapshotProcessResult{.didFinish = true, .reachability = std::nullopt};
    }
    if (alreadyStored) {
        if (shown) {
            auto reload = loadSnapshots(BankHistoryWindow::days90, database, profileID, resolveName);
            co_await reload;
        }
        co_return BankSnapshotProcessResult::noop();
    }
    if (!parsed) {
        setIssue(std::optional<std::string>(kBankUnreadableText), IssueOrigin::capture);
        co_return BankSnapshotProcessResult::noop();
    }

    // Set after the early exits; both returns below clear it again.
    assign(isProcessingBankSnapshot, true);
    BankStoreStep step;
    try {
        // The client goes in as a plain pointer and must outlive the work, while the clock's
        // shared pointer keeps the clock alive.
        const PricesClient* client = &pricesClient_;
        auto clock = clock_;
        auto store = runOn(
            worker_, main_,
            [database, client, clock, event, lines = mergedBankLines(parsed->items), capturedAt = parsed->capturedAt] {
                BankStoreStep result;
                std::set<std::int64_t> distinct;
                for (const auto& line : lines) {
                    distinct.insert(line.itemID);
                }
                const std::vector<std::int64_t> ids(distinct.begin(), distinct.end());
                auto pricing = bankPricing(*database, *client, *clock, ids, true);
                result.reachability = pricing.reachability;
                result.pricesFailure = pricing.failure;
                const auto& unitPrices = pricing.unitPrices;
                const auto valued = BankValueCalculator::price(lines, unitPrices);
                BankSnapshot header;
                header.id = randomUuidText();
                header.profileID = *event.profileID;
                header.eventID = event.externalID;
                // A payload without a capture time is dated by when the event was received.
                header.capturedAt = capturedAt.value_or(event.receivedAt);
                header.source = std::string(toString(event.source));
                header.itemCount = valued.itemCount();
                header.pricedItemCount = valued.pricedItemCount;
                header.unpricedItemCount = valued.unpricedItemCount;
                header.totalGP = valued.totalGP;
                database->insertBankSnapshot(header, valued.lines);
                return result;
            });
        step = co_await store;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        // A store failure says nothing about the prices service.
        setIssue(failure, IssueOrigin::capture);
        assign(isProcessingBankSnapshot, false);
        co_return BankSnapshotProcessResult{.didFinish = true, .reachability = std::nullopt};
    }
    // Prices taken from the cache alone leave reachability empty, so older captures are gone
    // through again after a successful request, not on each event.
    const bool fetched = step.reachability && step.reachability->status == ServiceReachabilityStatus::reachable;
    if (fetched) {
        // Fresh prices may price what earlier captures could not.
        auto reprice = repricePartialSnapshots(database, profileID, false);
        co_await reprice;
    }
    if (shown) {
        // Comes after the repricing, so the history read here shows the new totals.
        auto reload = loadSnapshots(BankHistoryWindow::days90, database, profileID, resolveName);
        co_await reload;
    }
    if (step.pricesFailure) {
        std::string text = *step.pricesFailure;
        // A transport's own text may end without a full stop.
        if (!text.empty() && text.back() != '.') {
            text += '.';
        }
        // With the error text "timeout" the message starts "timeout. The bank was kept". It is set
        // after the reload and marked as capture, so a later successful history read leaves it
        // standing.
        setIssue(text + " The bank was kept, valued from saved prices, and is priced again once prices load.",
                 IssueOrigin::capture);
    } else {
        setIssue(std::optional<std::string>(), IssueOrigin::capture);
    }
    assign(isProcessingBankSnapshot, false);
    co_return BankSnapshotProcessResult{.didFinish = true, .reachability = step.reachability};
}

// Gives unpriced lines of stored captures the prices now available. With mayAskPrices false it is
// limited to face values and the cache, which is how processSnapshotEvent calls it right after its
// own request.
Task<BankRepriceResult> BankValueModel::repricePartialSnapshots(std::shared_ptr<PlayerDatabase> database,
                                                                std::string profileID, bool mayAskPrices) {
    BankRepriceResult outcome;
    if (!database) {
        co_return outcome;
    }
    std::optional<std::string> failure;
    try {
        const PricesClient* client = &pricesClient_;
        auto clock = clock_;
        auto work = runOn(worker_, main_, [database, client, clock, profileID, mayAskPrices] {
            BankRepriceResult result;
            // Partial captures and their lines are gathered first, so that one bankPricing call,
            // with at most one request, serves them all.
            std::vector<std::pair<BankSnapshot, std::vector<BankPricedLine>>> partial;
            std::set<std::int64_t> unpriced;
            for (auto& snapshot : database->fetchBankSnapshots(profileID, historyLimit)) {
                if (snapshot.unpricedItemCount <= 0) {
                    continue;
                }
                auto lines = database->fetchBankSnapshotItems(snapshot.id);
                for (const auto& line : lines) {
                    if (!line.unitPriceGP) {
                        unpriced.insert(line.itemID);
                    }
                }
                partial.emplace_back(std::move(snapshot), std::move(lines));
            }
            if (unpriced.empty()) {
                return result;
            }
            const auto pricing = bankPricing(*database, *client, *clock,
                                             std::vector<std::int64_t>(unpriced.begin(), unpriced.end()), mayAskPrices);
            result.reachability = pricing.reachability;
            for (auto& [snapshot, lines] : partial) {
                const auto valued = BankValueCalculator::repriced(lines, pricing.unitPrices);
                // repriced adds prices and removes none, so an equal count means this capture
                // gained nothing and needs no write.
                if (valued.pricedItemCount == snapshot.pricedItemCount) {
                    continue;
                }
                snapshot.pricedItemCount = valued.pricedItemCount;
                snapshot.unpricedItemCount = valued.unpricedItemCount;
                snapshot.itemCount = valued.itemCount();
                snapshot.totalGP = valued.totalGP;
                database->updateBankSnapshotValuation(snapshot, valued.lines);
                ++result.repricedCount;
            }
            return result;
        });
        outcome = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        setIssue(failure, IssueOrigin::capture);
    }
    co_return outcome;
}

// Publishes the history of one window, then the holdings of the newest capture and of the one
// before. Without a database or profile all three are emptied, so nothing of an earlier profile
// stays visible.
Task<void> BankValueModel::loadSnapshots(BankHistoryWindow window, std::shared_ptr<PlayerDatabase> database,
                                         std::optional<std::string> profileID, NameLookup resolveName) {
    if (!database || !profileID) {
        assign(bankSnapshots, std::vector<BankSnapshot>{});
        assign(bankHoldingLines, std::vector<BankPricedLine>{});
        // No value means nothing to compare with; an empty list would make BankHoldingsListing
        // report each item as added.
        assign(bankCompareLines, std::optional<std::vector<BankPricedLine>>{});
        co_return;
    }
    const auto start = since(window, clock_->now(), timeZoneID_);
    std::optional<std::string> failure;
    std::vector<BankSnapshot> snapshots;
    try {
        auto read = runOn(worker_, main_, [database, id = *profileID, start] {
            return database->fetchBankSnapshots(id, start, historyLimit);
        });
        snapshots = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        // A failed read leaves the lists already published as they were.
        setIssue(failure, IssueOrigin::historyRead);
        co_return;
    }
    assign(bankSnapshots, std::move(snapshots));
    // Clears a message from an earlier history read but leaves one from a capture. It comes before
    // the holdings reads, so a failure they report is kept.
    if (issueOrigin_ == IssueOrigin::historyRead) {
        setIssue(std::nullopt, IssueOrigin::historyRead);
    }
    const auto& loaded = bankSnapshots.get();
    if (loaded.empty()) {
        assign(bankHoldingLines, std::vector<BankPricedLine>{});
        assign(bankCompareLines, std::optional<std::vector<BankPricedLine>>{});
        co_return;
    }
    // The ids are copied because loaded refers to published state, which may be replaced while
    // this coroutine is suspended.
    const std::string newest = loaded[0].id;
    const std::optional<std::string> second = loaded.size() > 1 ? std::optional(loaded[1].id) : std::nullopt;
    auto holdings = loadHoldings(newest, database, resolveName);
    co_await holdings;
    // A single capture drops any comparison left from a longer history.
    if (!second) {
        assign(bankCompareLines, std::optional<std::vector<BankPricedLine>>{});
    } else {
        auto compare = loadCompareHoldings(second, database, resolveName);
        co_await compare;
    }
}

// The named capture's lines with their item names; a failed read sets
// `bankIssue` and gives nothing.
Task<std::optional<std::vector<BankPricedLine>>> BankValueModel::readNamedLines(
    std::string snapshotID, std::shared_ptr<PlayerDatabase> database, NameLookup resolveName) {
    std::optional<std::string> failure;
    std::vector<BankPricedLine> lines;
    try {
        auto read = runOn(worker_, main_,
                          [database, id = std::move(snapshotID)] { return database->fetchBankSnapshotItems(id); });
        lines = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        setIssue(failure, IssueOrigin::historyRead);
        co_return std::nullopt;
    }
    // Names are filled in before the lines are handed back, so they are published ahead of the
    // lines they belong to.
    resolveBankItemNames(lines, resolveName);
    co_return std::optional(std::move(lines));
}

Task<void> BankValueModel::loadHoldings(std::optional<std::string> snapshotID, std::shared_ptr<PlayerDatabase> database,
                                        NameLookup resolveName) {
    if (!database || !snapshotID) {
        assign(bankHoldingLines, std::vector<BankPricedLine>{});
        co_return;
    }
    auto read = readNamedLines(std::move(*snapshotID), std::move(database), std::move(resolveName));
    // An empty optional is a failed read: the lines on show stay, and readNamedLines has set the
    // issue. A capture with no lines gives an empty list, which does replace them.
    if (auto lines = co_await read) {
        assign(bankHoldingLines, std::move(*lines));
    }
}

Task<void> BankValueModel::loadCompareHoldings(std::optional<std::string> snapshotID,
                                               std::shared_ptr<PlayerDatabase> database, NameLookup resolveName) {
    if (!database || !snapshotID) {
        assign(bankCompareLines, std::optional<std::vector<BankPricedLine>>{});
        co_return;
    }
    auto read = readNamedLines(std::move(*snapshotID), std::move(database), std::move(resolveName));
    if (auto lines = co_await read) {
        // The whole optional is moved in, and it holds a value here, so a failed read leaves the
        // earlier comparison in place.
        assign(bankCompareLines, std::move(lines));
    }
}

void BankValueModel::resolveBankItemNames(const std::vector<BankPricedLine>& lines, const NameLookup& resolveName) {
    if (!resolveName) {
        return;
    }
    // Works on a copy and publishes once at the end, instead of once per name.
    auto names = bankItemNames.get();
    for (const auto& line : lines) {
        // A known name is kept and not looked up again; an id the lookup cannot name gets no entry
        // and is tried on the next load.
        if (names.contains(line.itemID)) {
            continue;
        }
        if (auto name = resolveName(line.itemID)) {
            names.emplace(line.itemID, std::move(*name));
        }
    }
    assign(bankItemNames, std::move(names));
}

}  // namespace orvane
