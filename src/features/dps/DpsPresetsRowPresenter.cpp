/*
 * Drives the presets row: it moves values between the lane and the calculator's presets, and
 * handles saving, renaming, duplicating, deleting, importing and exporting. The presenter and its
 * coroutines share one Shared object, so an action still waiting when the row is destroyed keeps
 * valid state. The destructor only clears the alive flag, which silences the changed signal and
 * stops late writes to the lane. A preset change raises a running count while it lasts, and the
 * buttons depend on that count; reloads do not raise it.
 */
#include "features/dps/DpsPresetsRowPresenter.h"

#include <exception>

#include "features/dps/DpsCalculatorModel.h"
#include "features/dps/LoadoutSharing.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

struct DpsPresetsRowPresenter::Shared {
    Shared(DpsCalculatorModel& model, std::function<std::optional<std::string>()> profile,
           std::function<Instant()> clock, Lane bridge)
        : calculator(model), activeProfileID(std::move(profile)), now(std::move(clock)), lane(std::move(bridge)) {}

    // Held by reference, so the calculator must outlive the row and any action still running.
    DpsCalculatorModel& calculator;
    std::function<std::optional<std::string>()> activeProfileID;
    std::function<Instant()> now;
    Lane lane;
    // False once the row is gone: a late answer then touches no lane.
    bool alive = true;
    // A count, not a flag, because actions can overlap: with two running, the row stays busy until
    // both have ended.
    int running = 0;
    bool reloadRunning = false;
    bool reloadPending = false;
    std::optional<std::string> fileIssue;
    // A picked file waits here between importPicked and dismissImport.
    std::optional<OrvaneRSLoadoutEnvelope> importEnvelope;
    Signal<> changed;

    void announce() const {
        if (alive) {
            changed.emit();
        }
    }
};

namespace {

using PresetsRowShared = DpsPresetsRowPresenter::Shared;

// Marks one preset action as running for as long as its coroutine lives.
class PresetsRowRunningMark {
public:
    explicit PresetsRowRunningMark(std::shared_ptr<PresetsRowShared> shared) : shared_(std::move(shared)) {
        ++shared_->running;
        shared_->announce();
    }
    // Runs on each way out of the coroutine, exceptions included. The mark owns a share of the
    // state, so the count can be lowered even after the row is gone.
    ~PresetsRowRunningMark() {
        --shared_->running;
        shared_->announce();
    }
    PresetsRowRunningMark(const PresetsRowRunningMark&) = delete;
    PresetsRowRunningMark& operator=(const PresetsRowRunningMark&) = delete;

private:
    std::shared_ptr<PresetsRowShared> shared_;
};

// Returns a copy, so the caller does not depend on the calculator's list staying unchanged. An id
// that is no longer in the list counts as no selection.
std::optional<DpsLoadoutPreset> presetsRowSelected(const PresetsRowShared& shared) {
    const auto& id = shared.calculator.selectedPresetID();
    if (id.empty()) {
        return std::nullopt;
    }
    for (const auto& preset : shared.calculator.presets()) {
        if (preset.id == id) {
            return preset;
        }
    }
    return std::nullopt;
}

void presetsRowApply(const PresetsRowShared& shared) {
    const auto preset = presetsRowSelected(shared);
    if (!preset || !shared.alive) {
        return;
    }
    // Starts from the lane's current values because a preset carries neither stance nor slayer
    // task; those stay as the lane has them.
    auto snapshot = shared.lane.read();
    snapshot.style = preset->style;
    snapshot.attackLevel = preset->levels.attack;
    snapshot.strengthLevel = preset->levels.strength;
    snapshot.rangedLevel = preset->levels.ranged;
    snapshot.magicLevel = preset->levels.magic;
    // A preset without a prayer level leaves the lane's level alone, whereas an absent spell below
    // clears the lane's.
    if (preset->levels.prayer) {
        snapshot.prayerLevel = *preset->levels.prayer;
    }
    // Presets store "none" as an absent value, and the lane expects the text, so this undoes
    // presetsRowOptionalKey.
    snapshot.prayer = preset->prayer.value_or("none");
    snapshot.potion = preset->potion.value_or("none");
    snapshot.spell = preset->spell;
    snapshot.loadout = preset->loadout;
    shared.lane.write(snapshot);
    // Both write only when the flag is not already set.
    shared.calculator.markLoadoutEdited();
    shared.calculator.markLevelsManual();
    shared.calculator.noteStatus("Loaded \"" + preset->name + "\".");
}

std::optional<std::string> presetsRowOptionalKey(const std::string& key) {
    return key == "none" ? std::nullopt : std::optional(key);
}

// Saves the lane under the trimmed name, replacing the preset that already has it. Without a
// profile or a name it ends before the running mark, so nothing is announced.
Task<void> presetsRowSave(std::shared_ptr<PresetsRowShared> shared, std::string typedName) {
    const auto profileID = shared->activeProfileID();
    if (!profileID) {
        co_return;
    }
    const std::string name(whitespace::trim(typedName));
    if (name.empty()) {
        co_return;
    }
    // Read once, so a new preset gets identical creation and update times.
    const auto now = shared->now();
    DpsLoadoutPreset preset;
    preset.id = randomUuidText();
    preset.createdAt = now;
    for (const auto& existing : shared->calculator.presets()) {
        // The match is exact: " Whip " is trimmed and replaces "Whip", but "whip" would become a
        // second preset. Reusing the id and creation time makes the save an update of the old
        // entry.
        if (existing.name == name) {
            preset.id = existing.id;
            preset.createdAt = existing.createdAt;
            break;
        }
    }
    const auto snapshot = shared->lane.read();
    preset.profileID = *profileID;
    preset.name = name;
    preset.style = snapshot.style;
    // Filled by position, so the order must stay attack, strength, ranged, magic, prayer.
    preset.levels = {snapshot.attackLevel, snapshot.strengthLevel, snapshot.rangedLevel, snapshot.magicLevel,
                     snapshot.prayerLevel};
    preset.loadout = snapshot.loadout;
    preset.prayer = presetsRowOptionalKey(snapshot.prayer);
    preset.potion = presetsRowOptionalKey(snapshot.potion);
    preset.spell = snapshot.spell;
    preset.updatedAt = now;
    const PresetsRowRunningMark mark(shared);
    auto save = shared->calculator.savePreset(std::move(preset));
    co_await save;
}

Task<void> presetsRowRename(std::shared_ptr<PresetsRowShared> shared, std::string name) {
    const PresetsRowRunningMark mark(shared);
    auto rename = shared->calculator.renameSelected(std::move(name));
    co_await rename;
}

Task<void> presetsRowDuplicate(std::shared_ptr<PresetsRowShared> shared) {
    const PresetsRowRunningMark mark(shared);
    auto duplicate = shared->calculator.duplicateSelected();
    co_await duplicate;
}

Task<void> presetsRowDelete(std::shared_ptr<PresetsRowShared> shared) {
    const PresetsRowRunningMark mark(shared);
    auto remove = shared->calculator.deleteSelected();
    co_await remove;
}

// One reload at a time; a request during one runs once more afterwards with
// the profile active then, so the last profile's list is the one that stays.
Task<void> presetsRowReload(std::shared_ptr<PresetsRowShared> shared) {
    if (shared->reloadRunning) {
        shared->reloadPending = true;
        co_return;
    }
    shared->reloadRunning = true;
    do {
        // Cleared before the wait, so a request that arrives during it is not lost. If the profile
        // goes from A to B to C while A loads, the flag is set twice but one more pass follows,
        // and it reads C.
        shared->reloadPending = false;
        auto reload = shared->calculator.reloadPresets(shared->activeProfileID());
        co_await reload;
    } while (shared->reloadPending && shared->alive);
    shared->reloadRunning = false;
}

// Gives nothing on success and the text to show on failure.
Task<std::optional<std::string>> presetsRowCommitImport(std::shared_ptr<PresetsRowShared> shared,
                                                        OrvaneRSLoadoutEnvelope envelope) {
    const auto profileID = shared->activeProfileID();
    if (!profileID) {
        co_return std::string("No active profile.");
    }
    const PresetsRowRunningMark mark(shared);
    auto import = shared->calculator.importEnvelope(std::move(envelope), *profileID);
    const auto imported = co_await import;
    if (imported) {
        // Loads whatever preset is selected once the import is done; it does nothing if the row is
        // gone or nothing is selected.
        presetsRowApply(*shared);
        co_return std::nullopt;
    }
    co_return shared->calculator.presetsIssue().value_or("Import failed.");
}

}  // namespace

DpsPresetsRowPresenter::DpsPresetsRowPresenter(DpsCalculatorModel& calculator,
                                               std::function<std::optional<std::string>()> activeProfileID,
                                               std::function<Instant()> now, Lane lane)
    : shared_(std::make_shared<Shared>(calculator, std::move(activeProfileID), std::move(now), std::move(lane))) {}

// Coroutines may still hold the state, so it is only marked dead here and freed with its last
// holder.
DpsPresetsRowPresenter::~DpsPresetsRowPresenter() { shared_->alive = false; }

std::vector<std::string> DpsPresetsRowPresenter::optionIDs() const {
    // The empty id comes first and stands for no selection, which optionLabel shows as "Select
    // preset".
    std::vector<std::string> ids{std::string()};
    for (const auto& preset : shared_->calculator.presets()) {
        ids.push_back(preset.id);
    }
    return ids;
}

std::string DpsPresetsRowPresenter::optionLabel(const std::string& id) const {
    if (id.empty()) {
        return "Select preset";
    }
    for (const auto& preset : shared_->calculator.presets()) {
        if (preset.id == id) {
            return preset.name;
        }
    }
    // An id missing from the list is shown as it is, so the row still has a label for it.
    return id;
}

std::optional<DpsLoadoutPreset> DpsPresetsRowPresenter::selectedPreset() const { return presetsRowSelected(*shared_); }

bool DpsPresetsRowPresenter::busy() const { return shared_->running > 0; }

DpsPresetsRowPresenter::Buttons DpsPresetsRowPresenter::buttons() const {
    // While an action runs, the buttons keep their default values, whatever is selected.
    if (busy()) {
        return {};
    }
    // Actions on an existing preset need a selection; saving and importing need a profile to store
    // under.
    const bool selected = selectedPreset().has_value();
    const bool profile = shared_->activeProfileID().has_value();
    return {.load = selected,
            .save = profile,
            .rename = selected,
            .duplicate = selected,
            .remove = selected,
            .exportFile = selected,
            .importFile = profile};
}

// Only changes the selection. The lane stays untouched until applySelected.
void DpsPresetsRowPresenter::select(std::string id) {
    shared_->calculator.selectedPresetID.setIfChanged(std::move(id));
}

std::optional<std::string> DpsPresetsRowPresenter::statusLine() const { return shared_->calculator.statusMessage(); }

std::optional<std::string> DpsPresetsRowPresenter::issueLine() const {
    // The calculator's issue hides the file issue but does not clear it, so the file issue shows
    // again once the other is gone.
    if (const auto& issue = shared_->calculator.presetsIssue()) {
        return issue;
    }
    return shared_->fileIssue;
}

const std::optional<std::string>& DpsPresetsRowPresenter::fileIssue() const { return shared_->fileIssue; }

void DpsPresetsRowPresenter::applySelected() { presetsRowApply(*shared_); }

// Offering the selected preset's name means that saving it unchanged updates a preset of that name
// instead of adding one.
std::string DpsPresetsRowPresenter::suggestedSaveName() const {
    if (const auto preset = selectedPreset()) {
        return preset->name;
    }
    return std::string(label(shared_->lane.read().style)) + " loadout";
}

std::string DpsPresetsRowPresenter::renameSuggestion() const {
    const auto preset = selectedPreset();
    return preset ? preset->name : std::string();
}

Task<void> DpsPresetsRowPresenter::saveCurrent(std::string typedName) {
    return presetsRowSave(shared_, std::move(typedName));
}

Task<void> DpsPresetsRowPresenter::renameSelected(std::string name) {
    return presetsRowRename(shared_, std::move(name));
}

Task<void> DpsPresetsRowPresenter::duplicateSelected() { return presetsRowDuplicate(shared_); }

Task<void> DpsPresetsRowPresenter::deleteSelected() { return presetsRowDelete(shared_); }

Task<void> DpsPresetsRowPresenter::reload() { return presetsRowReload(shared_); }

// Clears the last file error and announces only if there was one. An envelope already picked is
// kept.
void DpsPresetsRowPresenter::beginImport() {
    if (shared_->fileIssue) {
        shared_->fileIssue.reset();
        shared_->announce();
    }
}

// No outcome changes nothing. A failed file sets the error text and leaves an earlier envelope in
// place, while a good one does not clear an old error; beginImport does that.
void DpsPresetsRowPresenter::importPicked(std::optional<LoadoutImportFile::Outcome> outcome) {
    if (!outcome) {
        return;
    }
    if (auto* envelope = std::get_if<OrvaneRSLoadoutEnvelope>(&*outcome)) {
        shared_->importEnvelope = std::move(*envelope);
    } else {
        shared_->fileIssue = std::get<std::string>(std::move(*outcome));
    }
    shared_->announce();
}

const std::optional<OrvaneRSLoadoutEnvelope>& DpsPresetsRowPresenter::importEnvelope() const {
    return shared_->importEnvelope;
}

void DpsPresetsRowPresenter::dismissImport() {
    if (shared_->importEnvelope) {
        shared_->importEnvelope.reset();
        shared_->announce();
    }
}

// Works on the envelope passed in. The stored one stays until dismissImport.
Task<std::optional<std::string>> DpsPresetsRowPresenter::commitImport(OrvaneRSLoadoutEnvelope envelope) {
    return presetsRowCommitImport(shared_, std::move(envelope));
}

std::string DpsPresetsRowPresenter::exportFileName() const {
    const auto preset = selectedPreset();
    return LoadoutSharing::fileName(preset ? preset->name : std::string());
}

// Nothing comes back both when no preset is selected and when the export throws; only the second
// leaves a file issue.
std::optional<std::string> DpsPresetsRowPresenter::exportBytes() {
    // Each file action starts without the last one's error.
    beginImport();
    const auto preset = selectedPreset();
    if (!preset) {
        return std::nullopt;
    }
    try {
        return LoadoutSharing::exportPreset(*preset, shared_->now());
    } catch (const std::exception& error) {
        exportFinished(std::string(error.what()));
        return std::nullopt;
    }
}

// No description means success, and the row stays as it is. exportBytes also reports its own
// failures through here, so both get the same prefix.
void DpsPresetsRowPresenter::exportFinished(std::optional<std::string> failureDescription) {
    if (!failureDescription) {
        return;
    }
    shared_->fileIssue = "Export failed: " + *failureDescription;
    shared_->announce();
}

Signal<>& DpsPresetsRowPresenter::changed() { return shared_->changed; }

}  // namespace orvane
