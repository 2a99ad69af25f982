#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/dps/OrvaneRSLoadoutEnvelope.h"
#include "foundation/Instant.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// A profile's saved loadout presets over the player store: stamps times,
// makes ids and copy names, turns a sharing file into a preset. Holds no
// state of its own; every store error reaches the caller unchanged.
class LoadoutPresetStore {
public:
    using Now = std::function<Instant()>;

    LoadoutPresetStore(std::shared_ptr<PlayerDatabase> database, Now now)
        : database_(std::move(database)), now_(std::move(now)) {}

    std::vector<DpsLoadoutPreset> fetch(const std::string& profileID) const;
    // Stamps `updatedAt`; the store keeps the first owner and creation time.
    DpsLoadoutPreset save(DpsLoadoutPreset preset) const;
    DpsLoadoutPreset rename(const std::string& id, const std::string& name) const;
    // "dps_loadout id" invalidStoredValue when no preset has the id.
    DpsLoadoutPreset duplicate(const std::string& id) const;
    void remove(const std::string& id) const;
    DpsLoadoutPreset importPreset(const std::string& profileID, const OrvaneRSLoadoutEnvelope& envelope) const;

    // "Copy of " before the trimmed name, unless it already starts so.
    static std::string duplicateName(const std::string& name);

private:
    std::shared_ptr<PlayerDatabase> database_;
    Now now_;
};

}  // namespace orvane
