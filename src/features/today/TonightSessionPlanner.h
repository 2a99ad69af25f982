#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "features/today/TonightSessionInput.h"
#include "features/today/TonightSuggestion.h"

namespace orvane {

// Fills a play window with at most three suggestions: due routines (shortest
// first), then each active goal's next open step, then the audit's quick
// wins; first fit, no backtracking, never more minutes than the window.
class TonightSessionPlanner {
public:
    TonightSessionPlanner() = delete;

    static constexpr std::size_t maxSuggestions = 3;

    static std::vector<TonightSuggestion> suggest(const TonightSessionInput& input);
    // Unlock thresholds, then eligible quests, then eligible diary tasks.
    static std::vector<AccountAuditItem> flattenQuickWins(const AccountAuditQuickWins& quickWins);

    // The candidates of each source, in the order `suggest` considers them.
    static std::vector<TonightSuggestion> routineCandidates(
        const std::vector<PlayerRoutine>& routines, const std::map<std::string, GameRoutineTemplate>& templatesBySlug);
    static std::vector<TonightSuggestion> goalCandidates(const std::vector<PlayerGoal>& goals);
    static std::vector<TonightSuggestion> auditCandidates(const std::vector<AccountAuditItem>& quickWins);
};

}  // namespace orvane
