#pragma once

// The Library and planner pages' adapters over a benchmark's model, made as
// the window makes them for the Library destination.
#include "BenchAppModel.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "model/shell/DevAppCodexLibraryModel.h"
#include "model/shell/DevAppNotesModel.h"
#include "model/shell/DevAppTeachingLibraryModel.h"

namespace orvane::bench {

struct CodexScreenAdapters {
    explicit CodexScreenAdapters(BenchAppModel& live)
        : planner(live.model()), teaching(live.model()), notes(live.model()),
          codex(live.model(), planner, teaching, notes) {}

    DevAppCAPlannerScreenModel planner;
    DevAppTeachingLibraryModel teaching;
    DevAppNotesModel notes;
    DevAppCodexLibraryModel codex;
};

}  // namespace orvane::bench
