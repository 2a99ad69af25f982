/*
 * Stands in for the application's model with lists and values that its user fills in. The lists
 * are reached through the published references, the rest through public fields. Requests to change
 * a session are recorded in call order and alter nothing else, so a caller can compare them with
 * what it expected; method tags are answered from a separate map.
 */
#pragma once

#include <map>
#include <utility>

#include "features/sessions/SessionsPageModel.h"

namespace orvane {

// The Sessions page's model over plain lists, for previews, galleries and
// tests: it keeps the calls it receives and answers tags from a map.
class PreviewSessionsPageModel final : public SessionsPageModel {
public:
    Published<std::vector<PlayerSessionSummary>>& sessions() override { return sessions_; }
    Published<std::vector<RawPlayerEvent>>& recentEvents() override { return recentEvents_; }
    Published<std::vector<LootRecord>>& loot() override { return loot_; }
    Published<std::vector<DeathRecord>>& deaths() override { return deaths_; }
    Published<std::optional<std::string>>& companionIssue() override { return companionIssue_; }
    Published<std::vector<GameMoneyMethod>>& moneyMethods() override { return moneyMethods_; }
    std::optional<std::string> activeProfileRSN() const override { return rsn; }
    Instant now() const override { return clockNow; }
    // Previews set their lists whole.
    std::optional<Instant> sessionsUnchangedBefore(std::uint64_t) const override { return std::nullopt; }

    void setSessionKind(const std::string& sessionID, SessionKind kind) override {
        // The session in the list keeps its kind; a view that waits for the change will not see
        // one.
        kindCalls.emplace_back(sessionID, kind);
    }
    void setSessionMethodLabel(const std::string& sessionID, std::optional<std::string> methodSlug) override {
        // The tag map is not updated, so a later load still answers the earlier tag.
        methodCalls.emplace_back(sessionID, std::move(methodSlug));
    }
    void loadSessionMethodLabel(const std::string& sessionID,
                                std::function<void(std::optional<std::string>)> done) override {
        // `done` runs before this call returns, and a session without a tag gets none. The caller
        // must have its state ready by then.
        const auto found = methodTags.find(sessionID);
        done(found == methodTags.end() ? std::nullopt : std::optional<std::string>(found->second));
    }

    std::optional<std::string> rsn;
    Instant clockNow{};
    std::map<std::string, std::string> methodTags;
    std::vector<std::pair<std::string, SessionKind>> kindCalls;
    std::vector<std::pair<std::string, std::optional<std::string>>> methodCalls;

private:
    Published<std::vector<PlayerSessionSummary>> sessions_;
    Published<std::vector<RawPlayerEvent>> recentEvents_;
    Published<std::vector<LootRecord>> loot_;
    Published<std::vector<DeathRecord>> deaths_;
    Published<std::optional<std::string>> companionIssue_;
    Published<std::vector<GameMoneyMethod>> moneyMethods_;
};

}  // namespace orvane
