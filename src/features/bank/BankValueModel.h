#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/bank/BankHistoryWindow.h"
#include "features/bank/BankSnapshotDelta.h"
#include "features/bank/BankSnapshotProcessResult.h"
#include "features/prices/PricesClient.h"
#include "foundation/Clock.h"
#include "foundation/Executor.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

struct BankRepriceResult {
    std::int64_t repricedCount = 0;
    std::optional<ServiceReachability> reachability;
};

// The bank value tool's state: values every incoming bank capture once and
// loads a profile's history and the lines of its two newest captures.
// Main thread only; store and prices calls run on the worker. Never throws:
// failures become `bankIssue`.
class BankValueModel {
public:
    using NameLookup = std::function<std::optional<std::string>(std::int64_t)>;

    static constexpr std::int64_t historyLimit = 10'000;

    // `timeZoneID` fixes the zone of the history windows, for tests.
    BankValueModel(Executor& main, Executor& worker, std::shared_ptr<Clock> clock, const PricesClient& pricesClient,
                   std::optional<std::string> timeZoneID = std::nullopt);
    BankValueModel(const BankValueModel&) = delete;
    BankValueModel& operator=(const BankValueModel&) = delete;

    Published<std::vector<BankSnapshot>> bankSnapshots;
    Published<std::vector<BankPricedLine>> bankHoldingLines;
    Published<std::optional<std::vector<BankPricedLine>>> bankCompareLines;
    Published<std::map<std::int64_t, std::string>> bankItemNames;
    Published<std::optional<std::string>> bankIssue;
    Published<bool> isProcessingBankSnapshot;

    std::optional<BankSnapshot> previousBankSnapshot() const;
    std::optional<BankSnapshotDelta> bankValueDelta() const;

    // Prices and stores one event's capture; while the prices service is
    // down the capture is kept, valued from the cache. The 90-day history is reloaded
    // afterwards only for `shownProfileID`, so another account's capture
    // never replaces what the screens show.
    Task<BankSnapshotProcessResult> processSnapshotEvent(RawPlayerEvent event, std::shared_ptr<PlayerDatabase> database,
                                                         NameLookup resolveName,
                                                         std::optional<std::string> shownProfileID);
    // Prices again the profile's stored captures that have unpriced lines,
    // from the cache (asking the service once first when `mayAskPrices` and
    // the cache is due), and stores what changed. A store failure becomes
    // `bankIssue`; a prices failure only the result's reachability.
    Task<BankRepriceResult> repricePartialSnapshots(std::shared_ptr<PlayerDatabase> database, std::string profileID,
                                                    bool mayAskPrices);
    Task<void> loadSnapshots(BankHistoryWindow window, std::shared_ptr<PlayerDatabase> database,
                             std::optional<std::string> profileID, NameLookup resolveName);
    Task<void> loadHoldings(std::optional<std::string> snapshotID, std::shared_ptr<PlayerDatabase> database,
                            NameLookup resolveName);
    Task<void> loadCompareHoldings(std::optional<std::string> snapshotID, std::shared_ptr<PlayerDatabase> database,
                                   NameLookup resolveName);

private:
    template <typename T>
    static void assign(Published<T>& field, T value) {
        if (!(field.get() == value)) {
            field.set(std::move(value));
        }
    }
    // Where the shown issue came from: a history read clears only its own,
    // so a reload finishing after a failed capture cannot hide that failure.
    enum class IssueOrigin { capture, historyRead };
    void setIssue(std::optional<std::string> text, IssueOrigin origin);
    void resolveBankItemNames(const std::vector<BankPricedLine>& lines, const NameLookup& resolveName);
    Task<std::optional<std::vector<BankPricedLine>>> readNamedLines(std::string snapshotID,
                                                                    std::shared_ptr<PlayerDatabase> database,
                                                                    NameLookup resolveName);

    Executor& main_;
    Executor& worker_;
    std::shared_ptr<Clock> clock_;
    const PricesClient& pricesClient_;
    std::optional<std::string> timeZoneID_;
    IssueOrigin issueOrigin_ = IssueOrigin::capture;
};

}  // namespace orvane
