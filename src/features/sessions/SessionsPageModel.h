#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/money/GameMoneyMethod.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// What the Sessions page and its detail panel read of the application model
// and call on it. Everything lives on the main thread; the operations start
// their work and return at once.
class SessionsPageModel {
public:
    virtual ~SessionsPageModel() = default;

    virtual Published<std::vector<PlayerSessionSummary>>& sessions() = 0;
    virtual Published<std::vector<RawPlayerEvent>>& recentEvents() = 0;
    virtual Published<std::vector<LootRecord>>& loot() = 0;
    virtual Published<std::vector<DeathRecord>>& deaths() = 0;
    virtual Published<std::optional<std::string>>& companionIssue() = 0;
    virtual Published<std::vector<GameMoneyMethod>>& moneyMethods() = 0;
    virtual std::optional<std::string> activeProfileRSN() const = 0;
    virtual Instant now() const = 0;
    // Every session starting before the answer is as it was at revision
    // `seen` of `sessions()`; none when that is not known (the page then
    // compares every session).
    virtual std::optional<Instant> sessionsUnchangedBefore(std::uint64_t seen) const = 0;

    virtual void setSessionKind(const std::string& sessionID, SessionKind kind) = 0;
    // None clears the tag.
    virtual void setSessionMethodLabel(const std::string& sessionID, std::optional<std::string> methodSlug) = 0;
    // Calls `done` on the main thread with the stored tag (none on failure).
    virtual void loadSessionMethodLabel(const std::string& sessionID,
                                        std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace orvane
