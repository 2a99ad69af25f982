#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/palette/PaletteSnapshot.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/GameSearchResult.h"

namespace orvane {

// What the command palette needs of the application model. Operations start
// their work and return at once; their failures come back through the model.
class PaletteModel {
public:
    virtual ~PaletteModel() = default;

    // The lists the rows are built from, as they are now.
    virtual PaletteSnapshot paletteSnapshot() const = 0;
    // Emitted whenever the lists change.
    virtual Signal<>& paletteSourcesChanged() = 0;
    // The content pack's search for the typed text, best first, at most
    // `limit` hits; none without a pack.
    virtual Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) {
        static_cast<void>(text);
        static_cast<void>(limit);
        co_return std::vector<GameSearchResult>{};
    }

    virtual void setCommandPalettePresented(bool presented) = 0;
    virtual void setFocusedRoutineID(const std::string& routineID) = 0;
    virtual void setRequestedCodexEntity(const GameSearchResult& entity) = 0;
    virtual void startGrowthTimer(const std::string& kind) = 0;
    virtual void toggleRoutineStep(const std::string& routineID, const std::string& stepID) = 0;
    virtual void runAccountAudit() = 0;
    virtual void createStandaloneNote(const std::string& body) = 0;
    // The encoded player record export (the exporter's bytes). Throws an
    // exception whose what() is the text shown to the player.
    virtual std::string exportData(Instant now) = 0;
    // Runs `work` off the window's thread, then `done` on it, so slow file
    // work never freezes the window. Here both run at once, in order.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) {
        work();
        done();
    }
    // The export's encoder, callable from any thread; here `exportData`.
    virtual std::function<std::string(Instant)> exportEncoder() {
        return [this](Instant at) { return exportData(at); };
    }
};

}  // namespace orvane
