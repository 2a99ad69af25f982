#pragma once

#include <string>

#include "arena/models/ArenaModelDefinition.h"
#include "foundation/Task.h"

namespace orvane {

// Where the arena's layers ask for models by name: the process's
// ArenaModelCache, or a scripted stand-in in tests. GUI thread only.
class ArenaModelSource {
public:
    virtual ~ArenaModelSource() = default;
    // Fails with ArenaModelError (or another exception the asker reports).
    virtual Task<ArenaModelDefinition> model(std::string name) = 0;
};

}  // namespace orvane
