#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "sim/SimResult.h"

namespace orvane {

// What the classic trainers read of the application model and ask of it to
// file a result. Everything lives on the main thread.
class TrainerResultStore {
public:
    virtual ~TrainerResultStore() = default;

    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual bool hasPlayerDatabase() const = 0;
    // Why nothing can be stored while no player database is open.
    virtual std::string playerDatabaseUnavailableText() const = 0;
    // Wall-clock time, for recording instants and fresh seeds.
    virtual Instant now() const = 0;

    // Stores one result, then reloads the practice results and re-derives
    // the result's profile's mistakes. A failed write is kept as the model's
    // practice-results issue, nothing is reloaded, and its text is answered.
    virtual Task<std::optional<std::string>> recordSimResult(SimResult result) = 0;

    // The application model's change announcement (the active profile among others).
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
