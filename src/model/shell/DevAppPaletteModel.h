/*
 * Declares the palette's adapter over the application model. Reads go through one snapshot by
 * value, so the palette can keep and search it while the model moves on. Only searchContent
 * returns a task to wait for.
 */
#pragma once

#include <vector>

#include "features/palette/PaletteModel.h"

namespace orvane {

class DevAppModel;

// The command palette's view of the application model: its lists and
// operations, the operations started and left to run.
class DevAppPaletteModel final : public PaletteModel {
public:
    explicit DevAppPaletteModel(DevAppModel& model);

    // Copies every list it carries, so it is better taken once per change than once per keystroke.
    PaletteSnapshot paletteSnapshot() const override;
    Signal<>& paletteSourcesChanged() override { return sourcesChanged_; }
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override;

    void setCommandPalettePresented(bool presented) override;
    void setFocusedRoutineID(const std::string& routineID) override;
    void setRequestedCodexEntity(const GameSearchResult& entity) override;
    void startGrowthTimer(const std::string& kind) override;
    void toggleRoutineStep(const std::string& routineID, const std::string& stepID) override;
    void runAccountAudit() override;
    void createStandaloneNote(const std::string& body) override;
    std::string exportData(Instant now) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    std::function<std::string(Instant)> exportEncoder() override;

private:
    // Not owned; it must outlive this object.
    DevAppModel& model_;
    Signal<> sourcesChanged_;
    // Destroyed before sourcesChanged_, so the connections are gone when the signal they feed
    // goes.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
