/*
 * Gathers the records derived from one event into a single value that can be built from one
 * record, tested for emptiness and compared.
 */
#pragma once

#include <optional>
#include <vector>

#include "ingest/DerivedCollectionLog.h"
#include "ingest/DerivedCompletion.h"
#include "ingest/DerivedDeath.h"
#include "ingest/DerivedKillCount.h"
#include "ingest/DerivedLevel.h"
#include "ingest/DerivedLoot.h"
#include "ingest/DerivedPet.h"

namespace orvane {

// What one plug-in event implies; one event fills at most one member.
struct DerivedEventWrites {
    std::optional<DerivedKillCount> killCount;
    // A list because one event can carry several levels; an empty list stands for none, as an
    // empty optional does for the others.
    std::vector<DerivedLevel> levels;
    std::optional<DerivedCompletion> completion;
    std::optional<DerivedCollectionLog> collectionLog;
    std::optional<DerivedPet> pet;
    std::optional<DerivedLoot> loot;
    std::optional<DerivedDeath> death;

    // Writes holding only the given record.
    static DerivedEventWrites of(DerivedKillCount killCount);
    static DerivedEventWrites of(std::vector<DerivedLevel> levels);
    static DerivedEventWrites of(DerivedCompletion completion);
    static DerivedEventWrites of(DerivedCollectionLog collectionLog);
    static DerivedEventWrites of(DerivedPet pet);
    static DerivedEventWrites of(DerivedLoot loot);
    static DerivedEventWrites of(DerivedDeath death);

    // Names each member by hand, so a new one must be added here or writes holding only it would
    // count as empty.
    bool isEmpty() const {
        return !killCount && levels.empty() && !completion && !collectionLog && !pet && !loot && !death;
    }

    // Defaulted, so it compares all members, and the levels in order.
    friend bool operator==(const DerivedEventWrites&, const DerivedEventWrites&) = default;
};

}  // namespace orvane
