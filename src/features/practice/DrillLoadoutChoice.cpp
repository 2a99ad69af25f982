/*
 * Answers what a drill wears and how that is described, from a list of saved presets and the item
 * stats. A caller indexes the stats with itemStatsByID and resolves the stored id with
 * selectedPreset, then passes both to prayerBonus, gearModelNames and undrawnSlots. bonusText
 * joins the bonus and the undrawn slots into one line. The model rules themselves are in
 * ArenaPlayerComposer. Nothing is kept between calls.
 */
#include "features/practice/DrillLoadoutChoice.h"

#include "features/dps/DpsCalculator.h"
#include "features/practice/ArenaPlayerComposer.h"

namespace orvane {

std::map<std::int64_t, GameItemStats> DrillLoadoutChoice::itemStatsByID(const std::vector<GameItemStats>& stats) {
    std::map<std::int64_t, GameItemStats> byID;
    for (const GameItemStats& entry : stats) {
        // emplace leaves an existing key alone, which is what makes the first entry win; assigning
        // through the index operator would let the last one win.
        byID.emplace(entry.itemID, entry);
    }
    return byID;
}

std::map<std::int64_t, GameItem> DrillLoadoutChoice::itemsByID(const std::vector<GameItem>& items) {
    std::map<std::int64_t, GameItem> byID;
    for (const GameItem& item : items) {
        byID.emplace(item.id, item);
    }
    return byID;
}

std::optional<DpsLoadoutPreset> DrillLoadoutChoice::selectedPreset(const std::vector<DpsLoadoutPreset>& presets,
                                                                   const std::string& id) {
    // Answered before the search, so the empty id means the default kit even if a preset had an
    // empty id.
    if (id.empty()) {
        return std::nullopt;
    }
    for (const DpsLoadoutPreset& preset : presets) {
        if (preset.id == id) {
            return preset;
        }
    }
    return std::nullopt;
}

std::vector<std::string> DrillLoadoutChoice::optionIDs(const std::vector<DpsLoadoutPreset>& presets) {
    std::vector<std::string> ids{""};
    for (const DpsLoadoutPreset& preset : presets) {
        ids.push_back(preset.id);
    }
    return ids;
}

std::string DrillLoadoutChoice::optionLabel(const std::string& id, const std::vector<DpsLoadoutPreset>& presets) {
    if (id.empty()) {
        return defaultKitLabel;
    }
    for (const DpsLoadoutPreset& preset : presets) {
        if (preset.id == id) {
            return preset.name;
        }
    }
    // selectedPreset finds nothing for such an id, so the label shows the raw id while the bonus
    // and the gear follow the default kit.
    return id;
}

std::int64_t DrillLoadoutChoice::prayerBonus(const std::optional<DpsLoadoutPreset>& preset,
                                             const std::map<std::int64_t, GameItemStats>& itemStatsByID) {
    if (!preset) {
        return 0;
    }
    // Collects the stats by slot, the form DpsCalculator takes; the drill then uses only the
    // prayer part of the totals.
    DpsWornItems worn;
    for (const auto& [slot, itemID] : preset->loadout) {
        const auto stats = itemStatsByID.find(itemID);
        // An item without stats is left out and adds nothing to the bonus.
        if (stats != itemStatsByID.end()) {
            worn.emplace(slot, stats->second);
        }
    }
    return DpsCalculator::aggregateBonuses(worn).bonuses.prayer;
}

std::vector<std::string> DrillLoadoutChoice::gearModelNames(
    const std::optional<DpsLoadoutPreset>& preset, const std::map<std::int64_t, GameItemStats>& itemStatsByID) {
    // The composer needs only names, so the stats are reduced to id and name. An item without
    // stats has no name here, gets no model, and has its slot listed by undrawnSlots.
    std::map<std::int64_t, std::string> names;
    for (const auto& [id, stats] : itemStatsByID) {
        names.emplace(id, stats.name);
    }
    return ArenaPlayerComposer::gearModelNames(preset, names);
}

std::string DrillLoadoutChoice::bonusText(std::int64_t prayerBonus, const std::vector<std::string>& undrawnSlots) {
    std::string text = "Prayer bonus " + std::to_string(prayerBonus) + " · gear on the avatar";
    if (!undrawnSlots.empty()) {
        text += " (not drawn: ";
        for (std::size_t i = 0; i < undrawnSlots.size(); ++i) {
            // The parentheses choose the separator before the slot is appended, so the first slot
            // gets none.
            text += (i == 0 ? "" : ", ") + undrawnSlots[i];
        }
        text += ")";
    }
    return text;
}

std::vector<std::string> DrillLoadoutChoice::undrawnSlots(const std::optional<DpsLoadoutPreset>& preset,
                                                          const std::map<std::int64_t, GameItemStats>& itemStatsByID) {
    // Builds the same names as gearModelNames, so that the gear drawn and the slots reported rest
    // on one lookup.
    std::map<std::int64_t, std::string> names;
    for (const auto& [id, stats] : itemStatsByID) {
        names.emplace(id, stats.name);
    }
    return ArenaPlayerComposer::undrawnSlots(preset, names);
}

}  // namespace orvane
