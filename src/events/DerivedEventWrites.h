/*
 * Carries what one event implies from the derivations to the code that uses it. The of overloads
 * fill one member each, and isEmpty tells a caller whether anything was derived.
 */
#pragma once

#include <optional>
#include <vector>

#include "events/DerivedCollectionLog.h"
#include "events/DerivedCompletion.h"
#include "events/DerivedDeath.h"
#include "events/DerivedKillCount.h"
#include "events/DerivedLevel.h"
#include "events/DerivedLoot.h"
#include "events/DerivedPet.h"

namespace orvane {

// What one plug-in event implies; one event fills at most one member.
struct DerivedEventWrites {
    std::optional<DerivedKillCount> killCount;
    // A vector because one event can report several skills at once; empty means no levels.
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

    // Names the members by hand, so a new one must be added here too, or writes holding only that
    // would count as empty. The defaulted comparison below picks up new members by itself.
    bool isEmpty() const {
        return !killCount && levels.empty() && !completion && !collectionLog && !pet && !loot && !death;
    }

    friend bool operator==(const DerivedEventWrites&, const DerivedEventWrites&) = default;
};

}  // namespace orvane
