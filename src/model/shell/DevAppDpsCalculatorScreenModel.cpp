/*
 * Feeds the DPS calculator screens from the application model, mostly by handing out its published
 * values for the screens to observe directly. Reading the item or monster stats also requests the
 * combat stats, so that data is asked for on demand. Profile changes are the exception to plain
 * forwarding: the constructor watches the profile list and narrows it to changes of the active ID.
 */
#include "model/shell/DevAppDpsCalculatorScreenModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppDpsCalculatorScreenModel::DevAppDpsCalculatorScreenModel(DevAppModel& model)
    : model_(model), lastActiveProfileID_(model.activeProfileID()) {
    profilesConnection_ = model_.profiles.observe([this](const auto&) {
        auto active = model_.activeProfileID();
        // With "a" active, renaming that profile leaves "a" equal to "a" and nothing is emitted;
        // switching to "b" differs, so "b" is stored and the signal fires once. Losing the active
        // profile also counts, as null differs from "a".
        if (active != lastActiveProfileID_) {
            // Stored before the emit, so a profile update set off by a listener is compared with
            // the new ID.
            lastActiveProfileID_ = std::move(active);
            profileChanged_.emit();
        }
    });
}

Published<std::vector<GameItemStats>>& DevAppDpsCalculatorScreenModel::itemStats() {
    // Requested on every access, before the published list is returned; the list may still be
    // empty, so callers should observe it.
    model_.requestCombatStats();
    return model_.itemStats;
}
Published<std::vector<GameMonsterStats>>& DevAppDpsCalculatorScreenModel::monsterStats() {
    model_.requestCombatStats();
    return model_.monsterStats;
}
// Only reports the state and, unlike the two getters above, requests nothing.
bool DevAppDpsCalculatorScreenModel::combatStatsRead() const { return model_.combatStatsRead(); }
Published<std::vector<GameSpell>>& DevAppDpsCalculatorScreenModel::spells() { return model_.spells; }
Published<std::vector<GameItem>>& DevAppDpsCalculatorScreenModel::items() { return model_.items; }
Published<std::vector<GearSnapshot>>& DevAppDpsCalculatorScreenModel::gearSnapshots() { return model_.gearSnapshots; }
Published<std::vector<GearSnapshotItem>>& DevAppDpsCalculatorScreenModel::latestGearItems() {
    return model_.latestGearItems;
}
Published<std::optional<HiscoreSnapshot>>& DevAppDpsCalculatorScreenModel::currentSnapshot() {
    return model_.currentSnapshot;
}
std::optional<std::set<std::string>> DevAppDpsCalculatorScreenModel::capturedOwnedItemSlugs() const {
    return model_.capturedOwnedItemSlugs();
}
DpsCalculatorModel& DevAppDpsCalculatorScreenModel::calculator() { return model_.dpsCalculatorModel; }
Task<std::vector<GameSearchResult>> DevAppDpsCalculatorScreenModel::searchItems(std::string text, std::int64_t limit) {
    return model_.searchContent(std::move(text), limit);
}

std::optional<std::string> DevAppDpsCalculatorScreenModel::activeProfileID() const { return model_.activeProfileID(); }
Instant DevAppDpsCalculatorScreenModel::now() const { return model_.now(); }
bool DevAppDpsCalculatorScreenModel::isIronmanProfile() const { return model_.isIronmanProfile(); }
Task<PricesLookup> DevAppDpsCalculatorScreenModel::pricesForItems(std::vector<std::int64_t> itemIDs, bool force) {
    return model_.pricesForItems(std::move(itemIDs), force);
}
Published<std::optional<WikiPageRequest>>* DevAppDpsCalculatorScreenModel::wikiPageRequest() {
    return &model_.wikiPageRequest;
}

}  // namespace orvane
