/*
 * Turns picker state into the strings a view shows, and decides which catalogue search may still
 * deliver its hits. The text functions are pure: they look names up in the maps and lists passed
 * in, or format a fixed sentence, and an absent optional means that there is nothing to show.
 * SearchState holds the only state, a run counter with the latest hits: begin hands out a number,
 * and finish must bring that same number back.
 */
#include "features/dps/GearSlotPickerContent.h"

#include <fmt/format.h>

#include "features/dps/AmmoSlotLogic.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "foundation/UnicodeCase.h"

namespace orvane::GearSlotPickerContent {

std::string buttonTitle(std::int64_t selection, const std::vector<GameItemStats>& itemStats,
                        const std::map<std::int64_t, GameItem>& itemsByID,
                        const std::map<std::int64_t, std::string>& catalogNameByItemID) {
    if (selection == 0) {
        return "Empty";
    }
    for (const auto& stats : itemStats) {
        if (stats.itemID == selection) {
            // The first stats entry with the id settles this step: when its name is empty the scan
            // stops, later duplicates are not tried, and the two maps are asked next.
            if (!stats.name.empty()) {
                return stats.name;
            }
            break;
        }
    }
    if (const auto item = itemsByID.find(selection); item != itemsByID.end()) {
        return item->second.name;
    }
    if (const auto name = catalogNameByItemID.find(selection); name != catalogNameByItemID.end()) {
        return name->second;
    }
    return fmt::format("Item {}", selection);
}

std::optional<GameItemStats> currentStats(const std::vector<GameItemStats>& itemStats,
                                          std::optional<std::int64_t> currentItemID) {
    // An empty result means either that no item is worn or that its id has no stats; callers
    // cannot tell the two apart.
    if (!currentItemID) {
        return std::nullopt;
    }
    for (const auto& stats : itemStats) {
        if (stats.itemID == *currentItemID) {
            return stats;
        }
    }
    return std::nullopt;
}

std::string emptyMessage(bool ownedOnly, const std::string& query, bool isSearching) {
    // The order of these tests is the rule: the owned filter outranks the rest, so its message
    // also shows while a search is running.
    if (ownedOnly) {
        return "No owned items match this slot.";
    }
    if (GearSlotPickerLogic::trimmedQuery(query).empty()) {
        return "No verified items for this slot yet.";
    }
    if (isSearching) {
        return "Searching\u2026";
    }
    return "No matches.";
}

std::optional<std::string> unverifiedFooter(std::int64_t hiddenCount) {
    // A negative count is treated like 0 and gives no footer.
    if (hiddenCount < 1) {
        return std::nullopt;
    }
    return fmt::format("{} unverified {} hidden from this picker.", hiddenCount, hiddenCount == 1 ? "item" : "items");
}

std::optional<std::string> ammoWarning(DpsEquipmentSlot slot, const std::optional<GameItemStats>& weapon,
                                       const std::optional<GameItemStats>& current) {
    if (slot != DpsEquipmentSlot::ammo) {
        return std::nullopt;
    }
    return AmmoSlotLogic::incompatibilityMessage(weapon, current);
}

std::optional<std::string> blowpipeNote(DpsEquipmentSlot slot, const std::optional<GameItemStats>& weapon,
                                        const std::optional<GameItemStats>& current) {
    // The warning is worked out again here, so the note gives way to it even if the caller never
    // asks for the warning.
    if (slot != DpsEquipmentSlot::ammo || ammoWarning(slot, weapon, current)) {
        return std::nullopt;
    }
    const auto strength = AmmoSlotLogic::blowpipeDartRangedStrength(weapon, current);
    if (!strength) {
        return std::nullopt;
    }
    return fmt::format("Blowpipe uses dart ranged strength +{}.", *strength);
}

std::string ownedToolTip(bool hasOwnedSlugs) {
    return hasOwnedSlugs ? "Show only items from captured gear \u222A bank."
                         : "Owned filter needs a gear or bank capture.";
}

std::string searchPlaceholder(DpsEquipmentSlot slot) {
    return fmt::format("Search {}\u2026", unicodeLowercased(label(slot)));
}

std::string_view slotGlyph(DpsEquipmentSlot slot) {
    switch (slot) {
        case DpsEquipmentSlot::head:
            return "brain.head.profile";
        case DpsEquipmentSlot::cape:
            return "wind";
        case DpsEquipmentSlot::amulet:
            return "seal.fill";
        case DpsEquipmentSlot::weapon:
            return "hammer.fill";
        case DpsEquipmentSlot::body:
            return "tshirt";
        case DpsEquipmentSlot::shield:
            return "shield.fill";
        case DpsEquipmentSlot::legs:
            return "figure.walk";
        case DpsEquipmentSlot::gloves:
            return "hand.raised.fill";
        case DpsEquipmentSlot::boots:
            return "shoeprints.fill";
        case DpsEquipmentSlot::ring:
            return "circle.circle";
        case DpsEquipmentSlot::ammo:
            return "arrow.up.right";
    }
    // Reached only by a value outside the listed cases, which then gets the ring's symbol.
    return "circle.circle";
}

std::string missingIconLabel(DpsEquipmentSlot slot, const std::string& name) {
    return fmt::format("{} icon unavailable for {}", label(slot), name);
}

std::optional<std::uint64_t> SearchState::begin(const std::string& query) {
    // Counted up before the blank test, so that clearing the text also outdates a running search.
    // With a fresh state, begin("wh") returns 1, begin("") raises the counter to 2 and returns
    // nothing, and finish(1, hits) is then refused.
    ++generation_;
    if (GearSlotPickerLogic::trimmedQuery(query).empty()) {
        hits_.clear();
        isSearching_ = false;
        return std::nullopt;
    }
    // The previous hits stay readable until finish replaces them.
    isSearching_ = true;
    return generation_;
}

bool SearchState::finish(std::uint64_t generation, std::vector<GameSearchResult> hits) {
    // A later begin or a cancel has moved the counter on. The searching flag is left alone,
    // because it may by now belong to the newer run.
    if (generation != generation_) {
        return false;
    }
    hits_ = std::move(hits);
    isSearching_ = false;
    return true;
}

}  // namespace orvane::GearSlotPickerContent
