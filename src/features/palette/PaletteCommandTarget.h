#pragma once

#include <string>

#include "features/shell/RootDestination.h"
#include "features/tools/ToolsSection.h"
#include "records/content/GameSearchResult.h"

namespace orvane {

// Everything a palette row can set off. The window implements it over the
// application model, its navigation, the mini panel and the user defaults.
// Model operations start their work and return at once; their failures come
// back through the model, never here.
class PaletteCommandTarget {
public:
    virtual ~PaletteCommandTarget() = default;

    virtual void closePalette() = 0;
    virtual void navigate(RootDestination destination) = 0;
    virtual void chooseTool(ToolsSection section) = 0;
    virtual void setFocusedRoutineID(const std::string& routineID) = 0;
    virtual void setRequestedCodexEntity(const GameSearchResult& entity) = 0;
    virtual void startGrowthTimer(const std::string& kind) = 0;
    virtual void toggleRoutineStep(const std::string& routineID, const std::string& stepID) = 0;
    virtual void runAccountAudit() = 0;
    virtual void createStandaloneNote(const std::string& body) = 0;
    virtual void toggleMiniPanel() = 0;
    virtual void exportPlayerData() = 0;
};

}  // namespace orvane
