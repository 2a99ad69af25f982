#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsLoadoutEditorSnapshot.h"
#include "features/dps/LoadoutImportFile.h"
#include "features/dps/OrvaneRSLoadoutEnvelope.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/dps/DpsLoadoutPreset.h"

namespace orvane {

class DpsCalculatorModel;

// What one lane's presets row shows and does. The list, the selection and
// the status texts are the shared calculator's; the row keeps only its file
// error, the picked file waiting for confirmation and whether one of its
// preset actions is still running. Main thread only.
class DpsPresetsRowPresenter {
public:
    // The lane the row loads into and saves from.
    struct Lane {
        std::function<DpsLoadoutEditorSnapshot()> read;
        std::function<void(const DpsLoadoutEditorSnapshot&)> write;
    };

    struct Buttons {
        bool load = false;
        bool save = false;
        bool rename = false;
        bool duplicate = false;
        bool remove = false;
        bool exportFile = false;
        bool importFile = false;

        friend bool operator==(const Buttons&, const Buttons&) = default;
    };

    DpsPresetsRowPresenter(DpsCalculatorModel& calculator, std::function<std::optional<std::string>()> activeProfileID,
                           std::function<Instant()> now, Lane lane);
    ~DpsPresetsRowPresenter();
    DpsPresetsRowPresenter(const DpsPresetsRowPresenter&) = delete;
    DpsPresetsRowPresenter& operator=(const DpsPresetsRowPresenter&) = delete;

    // "" first, then every preset's id in list order.
    std::vector<std::string> optionIDs() const;
    // "Select preset" for "", the first matching preset's name, else the id.
    std::string optionLabel(const std::string& id) const;
    std::optional<DpsLoadoutPreset> selectedPreset() const;
    // While one of the row's preset actions runs every button is off, so a
    // second click cannot act on what the first one left selected.
    Buttons buttons() const;
    bool busy() const;
    void select(std::string id);

    // The moss line; the clay line (the model's issue before the file error).
    std::optional<std::string> statusLine() const;
    std::optional<std::string> issueLine() const;
    const std::optional<std::string>& fileIssue() const;

    void applySelected();
    std::string suggestedSaveName() const;
    // The selected name, "" when none.
    std::string renameSuggestion() const;

    Task<void> saveCurrent(std::string typedName);
    Task<void> renameSelected(std::string name);
    Task<void> duplicateSelected();
    Task<void> deleteSelected();
    // The active profile's presets afresh; an earlier reload's answer is dropped.
    Task<void> reload();

    // Import: the error goes first, then the pick's outcome (none: cancelled).
    void beginImport();
    void importPicked(std::optional<LoadoutImportFile::Outcome> outcome);
    const std::optional<OrvaneRSLoadoutEnvelope>& importEnvelope() const;
    void dismissImport();
    // Nothing when stored and loaded into the lane, else the sheet's message.
    Task<std::optional<std::string>> commitImport(OrvaneRSLoadoutEnvelope envelope);

    // Export of the selected preset as saved: the file name to offer, the
    // bytes (none, with the error shown, when encoding fails) and the
    // write's outcome.
    std::string exportFileName() const;
    std::optional<std::string> exportBytes();
    void exportFinished(std::optional<std::string> failureDescription);

    // The row's own state changed: busy, file error or pending import.
    Signal<>& changed();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace orvane
