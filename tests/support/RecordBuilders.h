/*
 * Builds records for tests from a few arguments. Each function default-constructs a record, moves
 * or copies the arguments into it and returns it by value, so the results share no state.
 * Neighbouring parameters often have the same type, so swapped arguments still compile; nothing is
 * checked here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/captures/GearSnapshot.h"
#include "records/content/GameGrowthTime.h"
#include "records/content/GameItem.h"
#include "records/content/GameQuest.h"
#include "records/goals/PlayerGoal.h"
#include "records/notes/PlayerNote.h"
#include "records/profiles/PlayerProfile.h"
#include "records/routines/RoutineStep.h"
#include "records/teaching/GameClueStep.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GameSlayerTask.h"

// Records with only the fields a test cares about; the rest keep their defaults.
namespace orvane::testing {

inline RoutineStep makeStep(std::string id, std::string title, bool isDone) {
    RoutineStep step;
    step.id = std::move(id);
    step.title = std::move(title);
    step.isDone = isDone;
    return step;
}

// Pass `std::nullopt` for `minutes` to get a growth time without a known duration, which is
// distinct from zero minutes.
inline GameGrowthTime makeGrowthTime(std::string kind, std::string label, std::optional<std::int64_t> minutes,
                                     bool isVerified) {
    GameGrowthTime growth;
    growth.kind = std::move(kind);
    growth.label = std::move(label);
    growth.minutes = minutes;
    growth.isVerified = isVerified;
    return growth;
}

inline GameQuest makeQuest(std::string slug, std::string name, std::int64_t questPoints) {
    GameQuest quest;
    quest.slug = std::move(slug);
    quest.name = std::move(name);
    quest.questPoints = questPoints;
    return quest;
}

inline PlayerGoal makeGoal(std::string id, std::string title) {
    PlayerGoal goal;
    goal.id = std::move(id);
    goal.title = std::move(title);
    return goal;
}

// A note can go without a title, but its body is a plain string that is empty unless given.
inline PlayerNote makeNote(std::string id, std::optional<std::string> title, std::string body = {},
                           bool isPinnedToday = false) {
    PlayerNote note;
    note.id = std::move(id);
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = isPinnedToday;
    return note;
}

// Sets the slug and leaves the numeric id at its default; use the overload taking an integer when
// the test looks items up by id.
inline GameItem makeItem(std::string slug, std::string name) {
    GameItem item;
    item.slug = std::move(slug);
    item.name = std::move(name);
    return item;
}

// Uses `id` for the name and `rsn` as well, so `makeProfile("p1", true)` has "p1" in all three. A
// test that must tell these fields apart has to change them afterwards.
inline PlayerProfile makeProfile(const std::string& id, bool isActive) {
    PlayerProfile profile;
    profile.id = id;
    profile.name = id;
    profile.rsn = id;
    profile.isActive = isActive;
    return profile;
}

// The default owner "p1" matches the profile that `FakeTrainerResultStore` starts with.
inline GearSnapshot makeGearSnapshot(std::string id, Instant capturedAt, std::string profileID = "p1") {
    GearSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.profileID = std::move(profileID);
    snapshot.capturedAt = capturedAt;
    return snapshot;
}

// Chosen over the slug overload by the first argument's type: `makeItem(42, "Rope")` sets the id
// and leaves the slug at its default.
inline GameItem makeItem(std::int64_t id, std::string name) {
    GameItem item;
    item.id = id;
    item.name = std::move(name);
    return item;
}

inline GameClueStep makeClueStep(std::string id, ClueStepKind kind, std::string clueText, std::string location) {
    GameClueStep clue;
    clue.id = std::move(id);
    clue.kind = kind;
    clue.clueText = std::move(clueText);
    clue.location = std::move(location);
    return clue;
}

inline GameGuide makeGuide(std::string id, std::string title, std::string summary) {
    GameGuide guide;
    guide.id = std::move(id);
    guide.title = std::move(title);
    guide.summary = std::move(summary);
    return guide;
}

inline GameSlayerTask makeSlayerTask(std::string id, std::string name, std::int64_t slayerLevel) {
    GameSlayerTask task;
    task.id = std::move(id);
    task.name = std::move(name);
    task.slayerLevel = slayerLevel;
    return task;
}

}  // namespace orvane::testing
