#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "events/RawPlayerEvent.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSessionChange.h"

namespace orvane {

// The stored row of one ingested event and whether this call inserted it
// (false: the same event was already stored and is returned unchanged).
struct IngestedEvent {
    RawPlayerEvent event;
    bool wasInserted = false;
    // How the insert reshaped the profile's sessions; absent when it did not
    // insert, the event has no profile, or every session was cut again.
    std::optional<PlayerSessionChange> sessionChange;
    // The loot and death rows the insert derived from the event.
    struct DerivedRows {
        std::optional<LootRecord> loot;
        std::optional<DeathRecord> death;

        bool operator==(const DerivedRows&) const = default;
    };
    // Absent when it did not insert or its derived writes were rolled back.
    std::optional<DerivedRows> derivedRows;
    // The store's change count as the commit that stored it left it: the
    // value its change observers hear for this write (shared by the posts
    // of one grouped commit). Absent when the commit changed nothing.
    std::optional<std::int64_t> committedChangeCount;

    bool operator==(const IngestedEvent&) const = default;
};

// One event of a batch stored together: what the store kept, or why this
// event alone was not stored (the rest of the batch is unaffected).
struct BatchedIngest {
    std::optional<IngestedEvent> stored;
    std::optional<std::string> failure;
};

}  // namespace orvane
