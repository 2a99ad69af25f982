/*
 * Builds the writes for one event: each overload starts from an empty set, moves its record into
 * the matching member and leaves the others unset, so the argument's type alone picks the member.
 */
#include "events/DerivedEventWrites.h"

namespace orvane {

DerivedEventWrites DerivedEventWrites::of(DerivedKillCount killCount) {
    DerivedEventWrites writes;
    writes.killCount = std::move(killCount);
    return writes;
}

// An empty vector gives writes that count as empty, since levels has no separate unset state.
DerivedEventWrites DerivedEventWrites::of(std::vector<DerivedLevel> levels) {
    DerivedEventWrites writes;
    writes.levels = std::move(levels);
    return writes;
}

// A record with completed = false still counts as something to write, so a not-completed state is
// passed on.
DerivedEventWrites DerivedEventWrites::of(DerivedCompletion completion) {
    DerivedEventWrites writes;
    writes.completion = std::move(completion);
    return writes;
}

DerivedEventWrites DerivedEventWrites::of(DerivedCollectionLog collectionLog) {
    DerivedEventWrites writes;
    writes.collectionLog = std::move(collectionLog);
    return writes;
}

DerivedEventWrites DerivedEventWrites::of(DerivedPet pet) {
    DerivedEventWrites writes;
    writes.pet = std::move(pet);
    return writes;
}

DerivedEventWrites DerivedEventWrites::of(DerivedLoot loot) {
    DerivedEventWrites writes;
    writes.loot = std::move(loot);
    return writes;
}

DerivedEventWrites DerivedEventWrites::of(DerivedDeath death) {
    DerivedEventWrites writes;
    writes.death = std::move(death);
    return writes;
}

}  // namespace orvane
