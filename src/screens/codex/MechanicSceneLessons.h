#pragma once

#include "features/practice/MechanicSceneCatalog.h"
#include "screens/codex/CodexBossLesson.h"

namespace orvane {

// The boss sheets' lessons from the mechanic-scene catalogue: each boss's
// scenes in file order, each with its scene player.
struct MechanicSceneLessons {
    // Over the bundled resource, read on the first boss asked for and then
    // kept; a missing or bad resource gives every boss no lessons.
    static CodexBossLessons bundled();
    static CodexBossLessons over(MechanicSceneCatalog catalog);
};

}  // namespace orvane
