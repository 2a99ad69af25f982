/*
 * Maps four upper-case progression types to the level or completion record they imply. derive
 * picks a helper by type, and each helper reads its fields leniently and returns empty writes when
 * a required one is missing. Diary and combat-achievement tasks share completionState, while
 * quests use a looser rule of their own. The type lists in handles and derive must stay in step.
 */
#include "events/CompanionEventDerivation.h"

#include <optional>
#include <string>

#include "events/EventPayload.h"
#include "events/EventSlug.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

bool isCompletedWord(const std::string& state) {
    return state == "completed" || state == "finished" || state == "complete";
}

bool isNotCompletedWord(const std::string& state) {
    return state == "not_completed" || state == "not-completed" || state == "incomplete" || state == "not started";
}

// Lower-cases the state so that the word lists above match in any letter case.
std::optional<std::string> lowerState(const Json& data) {
    const auto state = lenient::text(payload::find(&data, "state"));
    return state ? std::optional(unicodeLowercased(*state)) : std::nullopt;
}

// A "completed" flag decides; otherwise a known state word; otherwise undecided.
std::optional<bool> completionState(const Json& data) {
    if (const auto flag = lenient::numericFlag(payload::find(&data, "completed"))) {
        return flag;
    }
    const auto state = lowerState(data);
    if (state && isCompletedWord(*state)) {
        return true;
    }
    // Other words stay undecided, so a state such as "started" writes nothing for a task instead
    // of marking it not completed.
    if (state && isNotCompletedWord(*state)) {
        return false;
    }
    return std::nullopt;
}

DerivedEventWrites skillChanged(const Json& data) {
    const auto skill = lenient::text(payload::find(&data, "skill"));
    const auto level = lenient::integer(payload::find(&data, "level"));
    // Skill and level are required; xp and boostedLevel simply stay unset when they do not read.
    if (!skill || !level) {
        return {};
    }
    return DerivedEventWrites::of(std::vector{DerivedLevel{
        .skill = *skill,
        .level = *level,
        .xp = lenient::integer(payload::find(&data, "xp")),
        .boostedLevel = lenient::integer(payload::find(&data, "boostedLevel")),
    }});
}

DerivedEventWrites questState(const Json& data) {
    // The slug is preferred over the name, but either one passes through EventSlug::make before it
    // becomes the key.
    auto key = lenient::text(payload::find(&data, "questSlug"));
    if (!key) {
        key = lenient::text(payload::find(&data, "questName"));
    }
    // A readable flag outranks the state word. Without one, "started" gives false here, where
    // completionState would stay undecided.
    std::optional<bool> completed = lenient::numericFlag(payload::find(&data, "completed"));
    if (!completed) {
        // Any state other than the completed words counts as not completed.
        if (const auto state = lowerState(data)) {
            completed = isCompletedWord(*state);
        }
    }
    if (!key || !completed) {
        return {};
    }
    return DerivedEventWrites::of(DerivedCompletion{"quest", EventSlug::make(*key), *completed});
}

DerivedEventWrites diaryTaskState(const Json& data) {
    const auto taskID = lenient::text(payload::find(&data, "taskId"));
    const auto completed = completionState(data);
    if (!taskID || !completed) {
        return {};
    }
    auto slug = EventSlug::make(*taskID);
    // A task id with nothing left after slugging would give an empty key, so it is dropped.
    if (slug.empty()) {
        return {};
    }
    return DerivedEventWrites::of(DerivedCompletion{"diary_task", std::move(slug), *completed});
}

DerivedEventWrites combatAchievementState(const Json& data) {
    const auto taskID = lenient::integer(payload::find(&data, "taskId"));
    const auto completed = completionState(data);
    // Zero is accepted as a task id and a negative number is not; id 42 is stored under the key
    // "42".
    if (!taskID || *taskID < 0 || !completed) {
        return {};
    }
    return DerivedEventWrites::of(DerivedCompletion{"ca_task", std::to_string(*taskID), *completed});
}

}  // namespace

bool CompanionEventDerivation::handles(std::string_view type) {
    return type == "SKILL_CHANGED" || type == "QUEST_STATE" || type == "DIARY_TASK_STATE" ||
           type == "COMBAT_ACHIEVEMENT_STATE";
}

DerivedEventWrites CompanionEventDerivation::derive(std::string_view type, const Json& data) {
    if (type == "SKILL_CHANGED") {
        return skillChanged(data);
    }
    if (type == "QUEST_STATE") {
        return questState(data);
    }
    if (type == "DIARY_TASK_STATE") {
        return diaryTaskState(data);
    }
    if (type == "COMBAT_ACHIEVEMENT_STATE") {
        return combatAchievementState(data);
    }
    // Reached for the types that handles rejects; the caller gets empty writes, not an error.
    return {};
}

}  // namespace orvane
