/*
 * Builds the ordered list of items a slot can take and narrows it as the user types. The Catalogue
 * constructor does the costly part once: it picks the fitting items, resolves names and ownership,
 * lower-cases and sorts. Catalogue::filter then only walks that sorted list, matching text or
 * search hits and stopping at the limit, so it never sorts again. The free filter function joins
 * both steps for a single request, while statDeltaLine separately describes how a candidate's
 * bonuses differ from the worn item's.
 */
#include "features/dps/GearSlotPickerLogic.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "features/dps/AmmoSlotLogic.h"
#include "features/dps/DpsModifierSupport.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane::GearSlotPickerLogic {

namespace {

// An optional sign, then digits only, within 64 bits.
std::optional<std::int64_t> pickerDecimalID(const std::string& key) {
    std::string_view digits(key);
    // std::from_chars reads a leading minus but rejects a plus, so the plus has to go first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    const std::string_view unsignedPart = !digits.empty() && digits.front() == '-' ? digits.substr(1) : digits;
    if (unsignedPart.empty() ||
        !std::all_of(unsignedPart.begin(), unsignedPart.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value beyond 64 bits is reported as an error, so "9223372036854775808" gives no id instead
    // of a clipped one.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

void appendPickerDelta(std::vector<std::string>& pieces, const char* label, std::int64_t delta) {
    if (delta == 0) {
        return;
    }
    // The formatter writes the minus of a negative number itself; only the plus must be added.
    pieces.push_back(fmt::format("{}{} {}", delta > 0 ? "+" : "", delta, label));
}

// Magic damage in percent, with its tenth when it has one ("+0.5 mdmg").
void appendMagicDamageDelta(std::vector<std::string>& pieces, std::int64_t tenths) {
    if (tenths == 0) {
        return;
    }
    // The sign is kept apart because integer division would lose it: -5 tenths divided by 10 is 0,
    // yet the text must read "-0.5 mdmg". In the same way 15 gives "+1.5 mdmg" and 20 gives "+2
    // mdmg".
    const char* sign = tenths > 0 ? "+" : "-";
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    if (magnitude % 10 == 0) {
        pieces.push_back(fmt::format("{}{} mdmg", sign, magnitude / 10));
    } else {
        pieces.push_back(fmt::format("{}{}.{} mdmg", sign, magnitude / 10, magnitude % 10));
    }
}

}  // namespace

std::string trimmedQuery(const std::string& query) { return std::string(whitespace::trim(query)); }

std::string displayName(const GameItemStats& stats, const std::map<std::int64_t, std::string>& catalogNameByItemID) {
    if (!stats.name.empty()) {
        return stats.name;
    }
    // An empty catalogue name counts as missing, so the result always has some text to show and to
    // sort by.
    if (const auto found = catalogNameByItemID.find(stats.itemID);
        found != catalogNameByItemID.end() && !found->second.empty()) {
        return found->second;
    }
    return fmt::format("Item {}", stats.itemID);
}

std::set<std::int64_t> itemIDs(const std::vector<GameSearchResult>& hits,
                               const std::map<std::string, std::int64_t>& slugToItemID) {
    // Hits of other types, unreadable keys and unknown slugs are dropped silently; a set also
    // merges two hits that name the same item.
    std::set<std::int64_t> ids;
    for (const auto& hit : hits) {
        if (hit.entityType == "item_catalog") {
            if (const auto id = pickerDecimalID(hit.entityKey)) {
                ids.insert(*id);
            }
        } else if (hit.entityType == "item") {
            if (const auto found = slugToItemID.find(hit.entityKey); found != slugToItemID.end()) {
                ids.insert(found->second);
            }
        }
    }
    return ids;
}

Catalogue::Catalogue(const std::vector<GameItemStats>& allStats, const FilterRequest& request,
                     const LocalizedNameOrder& order) {
    // A slug shared by two ids keeps the first.
    for (const auto& [id, slug] : request.slugByItemID) {
        // The map runs in ascending id order and emplace does not overwrite, so the lowest id
        // wins: with ids 5 and 9 on one slug, the slug leads to 5.
        idBySlug_.emplace(slug, id);
    }
    // With a weapon flagged "blowpipe", darts are offered for the ammo slot even though their own
    // stats may name another slot.
    const bool dartsFit = request.slot == DpsEquipmentSlot::ammo && request.weapon &&
                          DpsModifierSupport::parsedJSONStringArray(request.weapon->flagsJSON).contains("blowpipe");
    const bool hasOwned = request.ownedSlugs && !request.ownedSlugs->empty();
    for (const auto& stats : allStats) {
        const bool fits =
            stats.slot == request.slot || (dartsFit && AmmoSlotLogic::ammoKind(stats) == AmmoSlotLogic::AmmoKind::dart);
        if (!fits) {
            continue;
        }
        // Tested after the fit, so the count covers this slot's items alone, and before any text
        // or ownership is looked at.
        if (stats.unverified) {
            ++hiddenUnverifiedCount_;
            continue;
        }
        std::optional<std::string> slug;
        if (const auto found = request.slugByItemID.find(stats.itemID); found != request.slugByItemID.end()) {
            slug = found->second;
        }
        // An item without a known slug cannot be matched to the owned set and so counts as not
        // owned.
        const bool owned = hasOwned && slug && request.ownedSlugs->contains(*slug);
        std::string name = displayName(stats, request.catalogNameByItemID);
        // Lower-cased here, before the name is moved into the entry below.
        std::string lowered = unicodeLowercased(name);
        entries_.push_back({{stats, std::move(name), std::move(slug), owned}, std::move(lowered)});
    }
    // Items with equal ownership and equally ranked names keep the order they had in allStats.
    std::stable_sort(entries_.begin(), entries_.end(), [&order](const Entry& a, const Entry& b) {
        if (a.candidate.isOwned != b.candidate.isOwned) {
            return a.candidate.isOwned;
        }
        return order.less(a.candidate.name, b.candidate.name);
    });
}

FilterResult Catalogue::filter(const std::string& rawQuery, const std::vector<GameSearchResult>& hits, bool ownedOnly,
                               std::int64_t limit) const {
    FilterResult result;
    result.hiddenUnverifiedCount = hiddenUnverifiedCount_;
    const std::string query = trimmedQuery(rawQuery);
    const bool textFilter = !query.empty();
    std::set<std::int64_t> hitIDs;
    std::string loweredQuery;
    // For blank text the hits are ignored altogether, and every entry passes the text test.
    if (textFilter) {
        hitIDs = itemIDs(hits, idBySlug_);
        loweredQuery = unicodeLowercased(query);
    }
    // A negative limit becomes 0 before the cast; as an unsigned number, -1 would turn into a huge
    // cap.
    const auto cap = static_cast<std::size_t>(std::max<std::int64_t>(limit, 0));
    for (const auto& entry : entries_) {
        // Checked before an entry is added, so a cap of 0 returns no candidates. The hidden count
        // is already set and does not depend on the cap.
        if (result.candidates.size() == cap) {
            break;
        }
        const auto& candidate = entry.candidate;
        // Either match is enough: a search hit keeps an item whose shown name lacks the typed
        // text. Both sides of the name comparison went through unicodeLowercased, which is what
        // makes it ignore case.
        if (textFilter && !hitIDs.contains(candidate.stats.itemID) &&
            entry.loweredName.find(loweredQuery) == std::string::npos) {
            continue;
        }
        if (ownedOnly && !candidate.isOwned) {
            continue;
        }
        result.candidates.push_back(candidate);
    }
    return result;
}

FilterResult filter(const std::vector<GameItemStats>& allStats, const FilterRequest& request,
                    const LocalizedNameOrder& order) {
    // The catalogue is temporary, but the result holds copies of the candidates and outlives it.
    return Catalogue(allStats, request, order).filter(request.query, request.searchHits, request.ownedOnly,
                                                      request.limit);
}

std::string statDeltaLine(const std::optional<GameItemStats>& current, const GameItemStats& candidate) {
    // With nothing worn the base is zero, so the line lists the candidate's own bonuses in full.
    const DpsEquipmentBonuses base = current ? current->bonuses : DpsEquipmentBonuses::zero();
    const DpsEquipmentBonuses& next = candidate.bonuses;
    std::vector<std::string> pieces;
    appendPickerDelta(pieces, "stab", next.attack.stab - base.attack.stab);
    appendPickerDelta(pieces, "slash", next.attack.slash - base.attack.slash);
    appendPickerDelta(pieces, "crush", next.attack.crush - base.attack.crush);
    appendPickerDelta(pieces, "magic", next.attack.magic - base.attack.magic);
    appendPickerDelta(pieces, "range", next.attack.ranged - base.attack.ranged);
    appendPickerDelta(pieces, "str", next.strength - base.strength);
    appendPickerDelta(pieces, "rstr", next.rangedStrength - base.rangedStrength);
    appendMagicDamageDelta(pieces, next.magicDamageTenths - base.magicDamageTenths);
    appendPickerDelta(pieces, "pray", next.prayer - base.prayer);
    // Zero differences add no piece. Defence bonuses and attack speed are not compared, so items
    // that differ only there also end here.
    if (pieces.empty()) {
        return "No stat change";
    }
    return fmt::format("{}", fmt::join(pieces, " \u00B7 "));
}

}  // namespace orvane::GearSlotPickerLogic
