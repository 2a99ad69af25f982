/*
 * Chooses a goal dimension from a goal's wording, then filters and orders slayer tasks for a
 * dimension. The two steps are separate, so a caller may rank by a dimension it picked itself. In
 * ranking, each task that passes the level and master checks is copied into a recommendation with
 * the score and reason of that dimension, and the list is sorted afterwards.
 */
#include "features/teaching/SlayerAdvisor.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "foundation/LocalizedNameOrder.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

bool containsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

std::pair<std::int64_t, std::string> scoreAndReason(const GameSlayerTask& task, SlayerGoalDimension dimension) {
    switch (dimension) {
        case SlayerGoalDimension::xp:
            return {task.scores.xp, task.because.xp};
        case SlayerGoalDimension::gp:
            return {task.scores.gp, task.because.gp};
        case SlayerGoalDimension::bossing:
            return {task.scores.bossing, task.because.bossing};
        case SlayerGoalDimension::afk:
            return {task.scores.afk, task.because.afk};
    }
    // Each enumerator returns above, so only a value outside the enum gets here; it yields score 0
    // and an empty reason.
    return {};
}

}  // namespace

SlayerGoalDimension SlayerAdvisor::dimension(const std::optional<PlayerGoal>& goal) {
    if (!goal) {
        return SlayerGoalDimension::xp;
    }
    // The spaces keep a search word from forming across two fields, and an absent activity or
    // skill adds nothing. The words below are lower case, so the text must be folded before the
    // search. The order of the checks matters: "Cash for raid gear" holds both "cash" and "raid"
    // and becomes gp.
    const std::string text = unicodeLowercased(goal->title + " " + goal->target.activity.value_or("") + " " +
                                               goal->target.skill.value_or(""));
    // Substrings on purpose: "bosses" and "capes" count, and so does "gp" inside a word.
    if (containsAny(text, {"gp", "cash", "bank"})) {
        return SlayerGoalDimension::gp;
    }
    if (containsAny(text, {"boss", "cape", "raid"})) {
        return SlayerGoalDimension::bossing;
    }
    if (containsAny(text, {"afk", "chill"})) {
        return SlayerGoalDimension::afk;
    }
    return SlayerGoalDimension::xp;
}

std::vector<SlayerTaskRecommendation> SlayerAdvisor::rank(const std::vector<GameSlayerTask>& tasks,
                                                          const std::string& masterSlug, std::int64_t slayerLevel,
                                                          SlayerGoalDimension dimension,
                                                          const std::optional<std::string>& localeName) {
    std::vector<SlayerTaskRecommendation> ranked;
    for (const auto& task : tasks) {
        // A task at exactly the player's level stays: with level 72, a task needing 72 passes and
        // one needing 73 is skipped.
        if (slayerLevel < task.slayerLevel) {
            continue;
        }
        // The first entry for this master also supplies the weight shown with the task.
        const auto master =
            std::find_if(task.masters.begin(), task.masters.end(),
                         [&](const GameSlayerTaskMaster& entry) { return entry.masterSlug == masterSlug; });
        if (master == task.masters.end()) {
            continue;
        }
        auto [score, because] = scoreAndReason(task, dimension);
        ranked.push_back({task, score, std::move(because), master->assignmentWeight});
    }
    // Built once ahead of the sort and shared by all its comparisons.
    const LocalizedNameOrder order(localeName);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const SlayerTaskRecommendation& a, const SlayerTaskRecommendation& b) {
                         // Names are compared only on equal scores, so 9 comes before 8 whatever
                         // the names. When neither name sorts before the other, the stable sort
                         // keeps the order of `tasks`.
                         if (a.score != b.score) {
                             return a.score > b.score;
                         }
                         return order.less(a.task.name, b.task.name);
                     });
    return ranked;
}

}  // namespace orvane
