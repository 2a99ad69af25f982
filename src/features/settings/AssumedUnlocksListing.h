#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/content/AssumedUnlockEntry.h"

namespace orvane {

// One category of the assumed-unlocks list as the panel draws it.
struct AssumedUnlockGroup {
    std::string category;
    std::vector<AssumedUnlockEntry> entries;
    bool dividerAfter = false;

    friend bool operator==(const AssumedUnlockGroup&, const AssumedUnlockGroup&) = default;
};

// The assumed-unlocks panel's list: filter, groups and the owned count.
struct AssumedUnlocksListing {
    static constexpr const char* title = "Assumed unlocks & teleports";
    static constexpr const char* intro =
        "Mark transport and unlock shortcuts you already have. Stored as manual facts per profile.";
    static constexpr const char* filterPlaceholder = "Filter unlocks\u2026";
    static constexpr const char* noMatches = "No unlocks match your filter.";

    // Entries, in catalogue order, whose name, category or note holds the
    // trimmed, lower-cased query as a plain substring; the slug is never
    // searched and inner white space must match. A blank query keeps all.
    static std::vector<AssumedUnlockEntry> filtered(const std::vector<AssumedUnlockEntry>& catalogue,
                                                    std::string_view filter);
    // The filter as it is searched for: trimmed and lower-cased.
    static std::string query(std::string_view filter);
    // The entry with its name, category and note lower-cased, as searched.
    static AssumedUnlockEntry searchForm(const AssumedUnlockEntry& entry);
    // Whether an entry in its search form holds a non-empty query.
    static bool matches(const AssumedUnlockEntry& searchForm, const std::string& query);
    // Groups by exact category; groups and the names inside them ordered by
    // the code points of their composed (NFC) forms, no locale and no case
    // folding; equal names keep their order. Every group but the last is
    // followed by a divider.
    static std::vector<AssumedUnlockGroup> grouped(const std::vector<AssumedUnlockEntry>& entries);
    // Catalogue entries owned, over the whole catalogue; slugs the catalogue
    // does not list are not counted.
    static std::size_t ownedCount(const std::vector<AssumedUnlockEntry>& catalogue,
                                  const std::map<std::string, bool>& ownership);
    // "3 owned".
    static std::string ownedDetail(std::size_t count);
};

}  // namespace orvane
