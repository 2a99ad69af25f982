#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/LocalizedNameOrder.h"
#include "records/content/GameSearchResult.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// Which items the gear slot picker offers for one slot, in which order, and
// the one-line stat difference of each. Pure.
namespace GearSlotPickerLogic {

struct Candidate {
    GameItemStats stats;
    std::string name;  // the stats' name, else the catalogue's, else "Item <id>"
    std::optional<std::string> slug;
    bool isOwned = false;

    friend bool operator==(const Candidate&, const Candidate&) = default;
};

struct FilterResult {
    std::vector<Candidate> candidates;
    // Items that fit the slot but are kept out as unverified, whatever the text and owned filters.
    std::int64_t hiddenUnverifiedCount = 0;

    friend bool operator==(const FilterResult&, const FilterResult&) = default;
};

struct FilterRequest {
    DpsEquipmentSlot slot = DpsEquipmentSlot::head;
    std::optional<GameItemStats> weapon;
    std::vector<GameSearchResult> searchHits;
    std::string query;  // as typed
    std::map<std::int64_t, std::string> slugByItemID;
    std::map<std::int64_t, std::string> catalogNameByItemID;
    std::optional<std::set<std::string>> ownedSlugs;
    bool ownedOnly = false;
    std::int64_t limit = 80;
};

inline constexpr std::int64_t kPickerLimit = 80;

// One slot's candidates with what a key press needs made once: the items
// that fit, already in the picker's order (owned first, then by name), their
// names lower-cased, and the slugs the search's hits are keyed by. Made when
// the picker opens and again when its stats or catalogue change.
class Catalogue {
public:
    Catalogue() = default;
    // Everything of `request` but the query, the hits and the owned toggle.
    Catalogue(const std::vector<GameItemStats>& allStats, const FilterRequest& request,
              const LocalizedNameOrder& order);

    // The first `limit` of the ordered candidates the query (its text, else
    // one of the hits) and the owned toggle keep.
    FilterResult filter(const std::string& query, const std::vector<GameSearchResult>& hits, bool ownedOnly,
                        std::int64_t limit) const;

private:
    struct Entry {
        Candidate candidate;
        std::string loweredName;
    };
    std::vector<Entry> entries_;
    std::map<std::string, std::int64_t> idBySlug_;
    std::int64_t hiddenUnverifiedCount_ = 0;
};

// Owned first, then by name in the order's rules (stable), cut to the limit:
// a catalogue made for one request.
FilterResult filter(const std::vector<GameItemStats>& allStats, const FilterRequest& request,
                    const LocalizedNameOrder& order);
// The ids the hits name: "item_catalog" keys read as decimal ids, "item" keys through the slug map.
std::set<std::int64_t> itemIDs(const std::vector<GameSearchResult>& hits,
                               const std::map<std::string, std::int64_t>& slugToItemID);
// "+5 stab · -3 pray"; "No stat change" when no shown bonus differs.
std::string statDeltaLine(const std::optional<GameItemStats>& current, const GameItemStats& candidate);
// The display name rule of a candidate.
std::string displayName(const GameItemStats& stats, const std::map<std::int64_t, std::string>& catalogNameByItemID);
// The query without surrounding white space and line breaks.
std::string trimmedQuery(const std::string& query);

}  // namespace GearSlotPickerLogic

}  // namespace orvane
