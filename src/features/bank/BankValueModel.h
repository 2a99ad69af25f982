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

    // Prices and stores one event's capture. The 90-day history is reloaded
    // afterwards only for `shownProfileID`, so another account's capture
    // never replaces what the screens show.
    Task<BankSnapshotProcessResult> processSnapshotEvent(RawPlayerEvent event, std::shared_ptr<PlayerDatabase> database,
                                                         NameLookup resolveName,
                                                         std::optional<std::string> shownProfileID);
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
