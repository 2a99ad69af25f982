/*
 * Turns guide records, the item list and a hiscore snapshot into the texts, lists and maps the
 * guide pages draw. Nothing is kept between calls, and the guides and items returned are copies,
 * so a result does not depend on its input staying alive. The summary line gets its row count from
 * the same rounding helper that is open to other callers.
 */
#include "features/teaching/GuideLibraryContent.h"

#include <set>

#include "features/teaching/TeachingSearch.h"
#include "features/teaching/TeachingText.h"

namespace orvane {

std::vector<GameGuide> GuideLibraryContent::filtered(const std::vector<GameGuide>& guides,
                                                     std::string_view searchText) {
    const TeachingSearch search(searchText);
    if (search.isEmpty()) {
        return guides;
    }
    std::vector<GameGuide> kept;
    for (const auto& guide : guides) {
        // Each field is tested on its own, so a text running from the end of the title into the
        // summary finds nothing.
        if (search.matches(guide.title) || search.matches(guide.summary) || search.matches(guide.bossSlug)) {
            kept.push_back(guide);
        }
    }
    return kept;
}

std::string GuideLibraryContent::summaryLine(const GameGuide& guide) {
    return std::to_string(guide.fiveThings.size()) + " hazards \u00B7 " + std::to_string(guide.gearTiers.size()) +
           " gear tiers \u00B7 4\u00D7" + std::to_string(inventoryRows(guide.inventory.size())) + " inventory";
}

std::vector<std::string> GuideLibraryContent::numberedRows(const std::vector<std::string>& rows) {
    std::vector<std::string> numbered;
    numbered.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        numbered.push_back(std::to_string(i + 1) + ". " + rows[i]);
    }
    return numbered;
}

std::size_t GuideLibraryContent::inventoryRows(std::size_t slots) {
    // Adding columns minus one rounds the division up: 30 slots give 33 / 4 = 8, 28 give 31 / 4 =
    // 7, and 0 gives 3 / 4 = 0.
    return (slots + inventoryColumns - 1) / inventoryColumns;
}

std::string GuideLibraryContent::gearTierTitle(GuideGearTier tier) {
    return TeachingText::firstLetterUppercased(rawValue(tier));
}

std::map<std::string, GameItem> GuideLibraryContent::itemsBySlug(const std::vector<GameItem>& items,
                                                                 const GameGuide& guide) {
    // Collecting the slugs first lets the item list be walked once; a slug named by several tiers
    // or slots becomes one entry.
    std::set<std::string, std::less<>> wanted;
    for (const auto& tier : guide.gearTiers) {
        wanted.insert(tier.itemSlugs.begin(), tier.itemSlugs.end());
    }
    for (const auto& slot : guide.inventory) {
        // An empty inventory slot names no item and must not be dereferenced.
        if (slot) {
            wanted.insert(*slot);
        }
    }
    std::map<std::string, GameItem> found;
    for (const auto& item : items) {
        if (wanted.contains(item.slug)) {
            // emplace leaves an existing key alone, which is what keeps the first item; assigning
            // through operator[] would keep the last.
            found.emplace(item.slug, item);
        }
    }
    return found;
}

std::optional<std::map<std::string, std::int64_t>> GuideLibraryContent::skillLevels(
    const std::optional<HiscoreSnapshot>& snapshot) {
    // None is distinct from an empty map, which is what a snapshot without skills gives.
    if (!snapshot) {
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> levels;
    for (const auto& skill : snapshot->skills) {
        levels.emplace(skill.name, skill.level);
    }
    return levels;
}

}  // namespace orvane
