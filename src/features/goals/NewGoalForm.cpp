/*
 * Holds the logic behind the new-goal sheet: the choices it offers, the check that its fields
 * suffice, and the goal built from them. The name lists and the maximum level are computed first
 * and handed to changeType, which resets the subject and target to fit the new type. canCreate and
 * makeGoal then read the same fields with the same trimming and line splitting, so a title or
 * milestone text that passes the check is not empty in the goal.
 */
#include "features/goals/NewGoalForm.h"

#include <algorithm>

#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

bool newGoalIsOverall(std::string_view name) { return unicodeLowercased(name) == "overall"; }

// Spaces and tabs only: other line breaks stay part of the text.
std::string_view newGoalTrimSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> NewGoalForm::skillNames(const std::vector<SkillOrderEntry>& skillOrder,
                                                 const HiscoreSnapshot* snapshot) {
    std::vector<SkillOrderEntry> ordered = skillOrder;
    // Stable, so entries that share a position keep the order they came in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SkillOrderEntry& a, const SkillOrderEntry& b) { return a.position < b.position; });
    std::vector<std::string> names;
    for (const auto& entry : ordered) {
        if (!newGoalIsOverall(entry.name)) {
            names.push_back(entry.name);
        }
    }
    // An order list that is empty or holds nothing but "Overall" falls through to the snapshot.
    if (!names.empty()) {
        return names;
    }
    if (snapshot == nullptr) {
        return {"Farming"};
    }
    for (const auto& skill : snapshot->skills) {
        if (!newGoalIsOverall(skill.name)) {
            names.push_back(skill.name);
        }
    }
    return names;
}

std::vector<std::string> NewGoalForm::bossNames(const std::vector<GameBoss>& bosses, const HiscoreSnapshot* snapshot) {
    std::vector<std::string> names;
    for (const auto& boss : bosses) {
        if (boss.hiscoreActivityName) {
            names.push_back(*boss.hiscoreActivityName);
        }
    }
    // Sorting must come first, because std::unique drops equal names only when they are
    // neighbours.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (!names.empty() || snapshot == nullptr) {
        return names;
    }
    for (const auto& activity : snapshot->activities) {
        names.push_back(activity.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::int64_t NewGoalForm::maximumSkillLevel(const std::vector<XPTableEntry>& xpTable) {
    // Takes the last row, not the highest level, so the table must be in ascending order.
    const std::int64_t last = xpTable.empty() ? 99 : xpTable.back().level;
    return std::max<std::int64_t>(last, 2);
}

std::vector<std::string> NewGoalForm::milestoneLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), and end + 1 steps past it to finish. For "a\n\nb" the pieces
    // are "a", an empty one that is dropped, and "b"; start then becomes 5, beyond the size of 4.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        const auto line = newGoalTrimSpacesAndTabs(text.substr(start, end - start));
        if (!line.empty()) {
            lines.emplace_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// A custom goal needs at least one milestone line, the other types a subject. The target is not
// looked at here.
bool NewGoalForm::canCreate(const std::optional<std::string>& activeProfileID) const {
    if (!activeProfileID || newGoalTrimSpacesAndTabs(title).empty()) {
        return false;
    }
    if (type == GoalType::custom) {
        return !milestoneLines(milestonesText).empty();
    }
    return !subject.empty();
}

void NewGoalForm::changeType(GoalType newType, const std::vector<std::string>& skills,
                             const std::vector<std::string>& bosses, std::int64_t maximumLevel) {
    type = newType;
    switch (newType) {
        case GoalType::skillLevel:
            subject = skills.empty() ? "Farming" : skills.front();
            // The upper limit is applied last, so it wins over the floor of 2 if the two conflict.
            // A target of 500 left from a kill-count goal becomes 99 when the maximum is 99.
            target = std::min(std::max<std::int64_t>(target, 2), maximumLevel);
            break;
        case GoalType::bossKC:
            subject = bosses.empty() ? std::string() : bosses.front();
            target = std::max<std::int64_t>(target, 1);
            break;
        case GoalType::custom:
            break;
    }
}

PlayerGoal NewGoalForm::makeGoal(const std::string& profileID, std::size_t goalCount, Instant now) const {
    PlayerGoal goal;
    goal.id = randomUuidText();
    goal.profileID = profileID;
    goal.type = type;
    goal.title = std::string(newGoalTrimSpacesAndTabs(title));
    // A custom goal passes both branches, so its target stays as PlayerGoal sets it up.
    if (type == GoalType::skillLevel) {
        goal.target.skill = subject;
        goal.target.level = target;
    } else if (type == GoalType::bossKC) {
        goal.target.activity = subject;
        goal.target.kc = target;
    }
    goal.state = GoalState::active;
    // The count of existing goals serves as a zero-based position: with 3 goals sorted 0 to 2, the
    // new one gets 3.
    goal.sort = static_cast<std::int64_t>(goalCount);
    goal.createdAt = now;
    // Milestone lines are stored for each goal type, although canCreate demands them for custom
    // goals alone.
    const auto lines = milestoneLines(milestonesText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        goal.milestones.push_back({randomUuidText(), lines[i], false, static_cast<std::int64_t>(i)});
    }
    return goal;
}

}  // namespace orvane
