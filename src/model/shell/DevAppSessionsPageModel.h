/*
 * Declares the Sessions page's adapter, which holds nothing but a reference to the application
 * model. Most reads return the published values themselves, so the page can subscribe to each one
 * separately.
 */
#pragma once

#include "features/sessions/SessionsPageModel.h"

namespace orvane {

class DevAppModel;

// The Sessions page's view of the application model.
class DevAppSessionsPageModel final : public SessionsPageModel {
public:
    explicit DevAppSessionsPageModel(DevAppModel& model) : model_(model) {}

    // Not const, since it gives out a value that can be observed and also set.
    Published<std::vector<PlayerSessionSummary>>& sessions() override;
    Published<std::vector<RawPlayerEvent>>& recentEvents() override;
    Published<std::vector<LootRecord>>& loot() override;
    Published<std::vector<DeathRecord>>& deaths() override;
    Published<std::optional<std::string>>& companionIssue() override;
    Published<std::vector<GameMoneyMethod>>& moneyMethods() override;
    std::optional<std::string> activeProfileRSN() const override;
    Instant now() const override;
    std::optional<Instant> sessionsUnchangedBefore(std::uint64_t seen) const override;

    void setSessionKind(const std::string& sessionID, SessionKind kind) override;
    void setSessionMethodLabel(const std::string& sessionID, std::optional<std::string> methodSlug) override;
    // The callback takes the place of a return value, because the read is a task; an empty
    // optional is a possible answer.
    void loadSessionMethodLabel(const std::string& sessionID,
                                std::function<void(std::optional<std::string>)> done) override;

private:
    // Must outlive this object and also the detached tasks, which go on using it.
    DevAppModel& model_;
};

}  // namespace orvane
