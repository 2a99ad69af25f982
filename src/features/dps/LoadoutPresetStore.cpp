/*
 * Passes preset reads and writes to the player database, adding times from the injected clock, new
 * ids and copy names on the way. Methods that write a preset return what the database hands back,
 * not their own argument.
 */
#include "features/dps/LoadoutPresetStore.h"

#include "features/dps/LoadoutSharing.h"
#include "features/dps/LoadoutSharingError.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

std::vector<DpsLoadoutPreset> LoadoutPresetStore::fetch(const std::string& profileID) const {
    return database_->fetchDpsLoadouts(profileID);
}

DpsLoadoutPreset LoadoutPresetStore::save(DpsLoadoutPreset preset) const {
    preset.updatedAt = now_();
    return database_->saveDpsLoadout(preset);
}

DpsLoadoutPreset LoadoutPresetStore::rename(const std::string& id, const std::string& name) const {
    return database_->renameDpsLoadout(id, name, now_());
}

DpsLoadoutPreset LoadoutPresetStore::duplicate(const std::string& id) const {
    const auto source = database_->fetchDpsLoadout(id);
    if (!source) {
        throw PlayerDatabaseError::invalidStoredValue("dps_loadout id", id);
    }
    auto copy = *source;
    // The copy needs its own id; whatever is not reassigned here, the profile and gear included,
    // stays as in the source.
    copy.id = randomUuidText();
    copy.name = duplicateName(source->name);
    copy.createdAt = now_();
    // Reuses the one clock reading, so both times of the copy are equal.
    copy.updatedAt = copy.createdAt;
    return database_->saveDpsLoadout(copy);
}

void LoadoutPresetStore::remove(const std::string& id) const { database_->deleteDpsLoadout(id); }

DpsLoadoutPreset LoadoutPresetStore::importPreset(const std::string& profileID,
                                                  const OrvaneRSLoadoutEnvelope& envelope) const {
    // Checked before the dereference below, since an envelope can exist without a loadout.
    if (!envelope.loadout) {
        throw LoadoutSharingError::missingPayload();
    }
    return database_->saveDpsLoadout(LoadoutSharing::makePreset(profileID, *envelope.loadout, now_()));
}

std::string LoadoutPresetStore::duplicateName(const std::string& name) {
    const std::string trimmed(whitespace::trim(name));
    if (trimmed.empty()) {
        return "Copy of loadout";
    }
    // The match is case-sensitive: "Copy of Max" stays as it is, "copy of Max" becomes "Copy of
    // copy of Max".
    if (trimmed.starts_with("Copy of ")) {
        return trimmed;
    }
    return "Copy of " + trimmed;
}

}  // namespace orvane
