#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/content/GameItem.h"
#include "records/content/GameSearchResult.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// The gear slot picker's texts and states that need no widget.
namespace GearSlotPickerContent {

// The control's button title: "Empty" for 0, else the first name found in
// the stats, the items and the catalogue, else "Item <id>".
std::string buttonTitle(std::int64_t selection, const std::vector<GameItemStats>& itemStats,
                        const std::map<std::int64_t, GameItem>& itemsByID,
                        const std::map<std::int64_t, std::string>& catalogNameByItemID);
std::optional<GameItemStats> currentStats(const std::vector<GameItemStats>& itemStats,
                                          std::optional<std::int64_t> currentItemID);
// What replaces an empty list, the first rule that applies.
std::string emptyMessage(bool ownedOnly, const std::string& query, bool isSearching);
// "1 unverified item hidden from this picker."; nothing for 0.
std::optional<std::string> unverifiedFooter(std::int64_t hiddenCount);
// Only for the ammo slot.
std::optional<std::string> ammoWarning(DpsEquipmentSlot slot, const std::optional<GameItemStats>& weapon,
                                       const std::optional<GameItemStats>& current);
// Only for the ammo slot, and never beside the ammunition warning.
std::optional<std::string> blowpipeNote(DpsEquipmentSlot slot, const std::optional<GameItemStats>& weapon,
                                        const std::optional<GameItemStats>& current);
std::string ownedToolTip(bool hasOwnedSlugs);
// "Search head…"
std::string searchPlaceholder(DpsEquipmentSlot slot);
// The symbol standing in for a missing item icon.
std::string_view slotGlyph(DpsEquipmentSlot slot);
// "Head icon unavailable for Helm"
std::string missingIconLabel(DpsEquipmentSlot slot, const std::string& name);

// Which catalogue search may still write: only the newest run does, so a
// slow answer to an older query never replaces a newer one.
class SearchState {
public:
    // A run for the text as typed: none for blank text, which clears the hits.
    std::optional<std::uint64_t> begin(const std::string& query);
    // False, changing nothing, when a newer run began in the meantime.
    bool finish(std::uint64_t generation, std::vector<GameSearchResult> hits);
    // Closing the popover: every running search is dropped.
    void cancel() {
        ++generation_;
        isSearching_ = false;
    }

    const std::vector<GameSearchResult>& hits() const { return hits_; }
    bool isSearching() const { return isSearching_; }

private:
    std::uint64_t generation_ = 0;
    std::vector<GameSearchResult> hits_;
    bool isSearching_ = false;
};

}  // namespace GearSlotPickerContent

}  // namespace orvane
