/*
 * Builds a plan for one play window by taking candidates greedily from three sources in a fixed
 * order. suggest indexes the templates by slug, then lets the routine, goal and audit builders
 * each turn their records into suggestions with an estimate, and keeps those that fit the minutes
 * still left. The builders decide only the order of candidates and know nothing of the window; the
 * fit and the limit are applied in suggest alone. Nothing is stored between calls, so equal inputs
 * give equal plans.
 */
#include "features/today/TonightSessionPlanner.h"

#include <algorithm>
#include <functional>

namespace orvane {

std::vector<TonightSuggestion> TonightSessionPlanner::suggest(const TonightSessionInput& input) {
    std::vector<TonightSuggestion> plan;
    // A window of zero or negative length gets an empty plan before any template is indexed or
    // candidate built.
    if (input.durationMinutes < 1) {
        return plan;
    }
    auto remaining = input.durationMinutes;
    std::map<std::string, GameRoutineTemplate> templatesBySlug;
    for (const auto& routineTemplate : input.routineTemplates) {
        templatesBySlug.emplace(routineTemplate.slug, routineTemplate);  // the first of a slug wins
    }
    // A later group is built only when the earlier ones left room.
    const std::vector<std::function<std::vector<TonightSuggestion>()>> groups = {
        [&] { return routineCandidates(input.dueRoutines, templatesBySlug); },
        [&] { return goalCandidates(input.activeGoals); },
        [&] { return auditCandidates(input.auditQuickWins); },
    };
    // The groups share one minute budget. With a 45-minute window, a 30-minute routine leaves 15,
    // a goal step at 25 is passed over, and an audit item at 15 still fits and brings the rest to
    // 0.
    for (const auto& group : groups) {
        for (auto& candidate : group()) {
            // A candidate that is too long is skipped rather than ending the search, since a later
            // one may be shorter. An estimate equal to the remaining minutes still fits.
            if (candidate.estMinutes <= remaining) {
                remaining -= candidate.estMinutes;
                plan.push_back(std::move(candidate));
                // Checking right after each addition keeps the plan from passing the limit and
                // leaves the later groups unbuilt.
                if (plan.size() >= maxSuggestions) {
                    return plan;
                }
            }
        }
    }
    return plan;
}

std::vector<AccountAuditItem> TonightSessionPlanner::flattenQuickWins(const AccountAuditQuickWins& quickWins) {
    // The order set here matters because auditCandidates keeps it and gives each item the same
    // estimate, so earlier items are the first to get the remaining minutes.
    std::vector<AccountAuditItem> items = quickWins.unlockThresholds;
    items.insert(items.end(), quickWins.eligibleQuests.begin(), quickWins.eligibleQuests.end());
    items.insert(items.end(), quickWins.eligibleDiaryTasks.begin(), quickWins.eligibleDiaryTasks.end());
    return items;
}

std::vector<TonightSuggestion> TonightSessionPlanner::routineCandidates(
    const std::vector<PlayerRoutine>& routines, const std::map<std::string, GameRoutineTemplate>& templatesBySlug) {
    // Sorting pointers avoids copying the routines and leaves the caller's vector as it was; they
    // point into that vector and are used only within this call.
    std::vector<const PlayerRoutine*> sorted;
    for (const auto& routine : routines) {
        sorted.push_back(&routine);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlayerRoutine* a, const PlayerRoutine* b) { return a->sort < b->sort; });
    std::vector<TonightSuggestion> candidates;
    for (const auto* routine : sorted) {
        // The default of 15 minutes stands when the routine names no template, when its slug is
        // not in the map, or when the template found has no estimate.
        auto minutes = TonightSessionInput::defaultRoutineMinutes;
        if (routine->templateSlug) {
            const auto found = templatesBySlug.find(*routine->templateSlug);
            if (found != templatesBySlug.end() && found->second.estMinutes) {
                minutes = *found->second.estMinutes;
            }
        }
        candidates.push_back({.id = "routine:" + routine->id,
                              .kind = TonightSuggestionKind::routine,
                              .title = routine->title,
                              .because = "Because " + routine->title + " is due today and fits your window.",
                              .estMinutes = minutes});
    }
    // This second sort puts the shortest first, and being stable it keeps the routines' own sort
    // order among equal estimates. Routines sorted as A 20, B 10, C 20 minutes come out as B, A,
    // C.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TonightSuggestion& a, const TonightSuggestion& b) {
        return a.estMinutes < b.estMinutes;
    });
    return candidates;
}

std::vector<TonightSuggestion> TonightSessionPlanner::goalCandidates(const std::vector<PlayerGoal>& goals) {
    std::vector<const PlayerGoal*> active;
    for (const auto& goal : goals) {
        // The state is tested here, so the caller may pass goals in other states without them
        // reaching the plan.
        if (goal.state == GoalState::active) {
            active.push_back(&goal);
        }
    }
    std::stable_sort(active.begin(), active.end(),
                     [](const PlayerGoal* a, const PlayerGoal* b) { return a->sort < b->sort; });
    std::vector<TonightSuggestion> candidates;
    for (const auto* goal : active) {
        std::vector<const GoalMilestone*> milestones;
        for (const auto& milestone : goal->milestones) {
            milestones.push_back(&milestone);
        }
        // The milestones are put in their sort order before the search, because the order in which
        // they are stored need not be the order of the steps.
        std::stable_sort(milestones.begin(), milestones.end(),
                         [](const GoalMilestone* a, const GoalMilestone* b) { return a->sort < b->sort; });
        // Takes the first undone step even when a later one is already done: with steps 1 and 3
        // done, step 2 is suggested.
        const auto open = std::find_if(milestones.begin(), milestones.end(),
                                       [](const GoalMilestone* milestone) { return !milestone->isDone; });
        // A goal without milestones, or with all of them done, has no next step and adds no
        // candidate.
        if (open == milestones.end()) {
            continue;
        }
        // The id holds both goal and milestone, so it changes once the goal moves on to another
        // step.
        candidates.push_back({.id = "goal:" + goal->id + ":" + (*open)->id,
                              .kind = TonightSuggestionKind::goal,
                              .title = (*open)->title,
                              .because = "Because " + goal->title + " is active and this is the next unchecked step.",
                              .estMinutes = TonightSessionInput::defaultGoalMinutes});
    }
    return candidates;
}

std::vector<TonightSuggestion> TonightSessionPlanner::auditCandidates(const std::vector<AccountAuditItem>& quickWins) {
    std::vector<TonightSuggestion> candidates;
    for (const auto& item : quickWins) {
        candidates.push_back({.id = "audit:" + item.title,
                              .kind = TonightSuggestionKind::auditQuickWin,
                              .title = item.title,
                              .because = item.reason,
                              .estMinutes = TonightSessionInput::defaultAuditMinutes});
    }
    return candidates;
}

}  // namespace orvane
