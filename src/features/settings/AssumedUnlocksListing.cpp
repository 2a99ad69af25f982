/*
 * Filters, groups and counts the catalogue's unlock entries. Filtering lower-cases the query and
 * the entry alike and then looks for plain substrings, while the results keep the original text.
 * Grouping gathers entries by exact category and sorts by composed keys that are used for order
 * alone and never shown.
 */
#include "features/settings/AssumedUnlocksListing.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// The NFC form as UTF-8, whose byte order is the order of code points.
std::string unlockComposedForm(const std::string& text) {
    // Composing makes two spellings of one letter sort alike: "e" followed by U+0301 becomes the
    // single U+00E9. If ICU reports a failure, the text itself serves as the key, so sorting still
    // works.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return text;
    }
    const icu::UnicodeString composed = nfc->normalize(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) {
        return text;
    }
    std::string out;
    composed.toUTF8String(out);
    return out;
}

}  // namespace

// A filter of white space alone trims to an empty string, which callers treat as no filter.
std::string AssumedUnlocksListing::query(std::string_view filter) { return unicodeLowercased(whitespace::trim(filter)); }

AssumedUnlockEntry AssumedUnlocksListing::searchForm(const AssumedUnlockEntry& entry) {
    // The slug is carried over unchanged, and a missing note stays missing instead of becoming an
    // empty text.
    AssumedUnlockEntry lowered{entry.slug, unicodeLowercased(entry.name), unicodeLowercased(entry.category),
                               std::nullopt};
    if (entry.note) {
        lowered.note = unicodeLowercased(*entry.note);
    }
    return lowered;
}

bool AssumedUnlocksListing::matches(const AssumedUnlockEntry& searchForm, const std::string& query) {
    // An empty query would be found in every text, so callers handle it before they come here.
    const auto holds = [&query](const std::string& text) { return text.find(query) != std::string::npos; };
    return holds(searchForm.name) || holds(searchForm.category) || (searchForm.note && holds(*searchForm.note));
}

std::vector<AssumedUnlockEntry> AssumedUnlocksListing::filtered(const std::vector<AssumedUnlockEntry>& catalogue,
                                                                std::string_view filter) {
    const std::string lowered = query(filter);
    if (lowered.empty()) {
        return catalogue;
    }
    std::vector<AssumedUnlockEntry> kept;
    for (const AssumedUnlockEntry& entry : catalogue) {
        if (matches(searchForm(entry), lowered)) {
            // Keeps the catalogue's entry, not its lower-cased form, which serves the comparison
            // only.
            kept.push_back(entry);
        }
    }
    return kept;
}

std::vector<AssumedUnlockGroup> AssumedUnlocksListing::grouped(const std::vector<AssumedUnlockEntry>& entries) {
    struct Keyed {
        std::string key;
        // Points into `entries`, which outlives this local struct and is not changed during the
        // call.
        const AssumedUnlockEntry* entry;
    };
    // Categories keyed by their exact text; each keeps its entries in list order.
    std::map<std::string, std::vector<Keyed>> byCategory;
    std::vector<std::string> categoryOrder;
    for (const AssumedUnlockEntry& entry : entries) {
        // `added` is true only the first time a category is seen, so `categoryOrder` lists each
        // one once, in order of first appearance.
        auto [at, added] = byCategory.try_emplace(entry.category);
        if (added) {
            categoryOrder.push_back(entry.category);
        }
        at->second.push_back({unlockComposedForm(entry.name), &entry});
    }
    std::vector<std::pair<std::string, std::string>> categories;  // composed key, exact text
    categories.reserve(categoryOrder.size());
    for (const std::string& category : categoryOrder) {
        categories.emplace_back(unlockComposedForm(category), category);
    }
    // Two categories whose bytes differ but whose composed forms agree stay separate groups, and
    // the stable sort leaves them in order of first appearance.
    std::ranges::stable_sort(categories, {}, &std::pair<std::string, std::string>::first);

    std::vector<AssumedUnlockGroup> groups;
    groups.reserve(categories.size());
    for (const auto& [key, category] : categories) {
        // Looked up by the exact text, since the composed key may differ from what the map holds.
        auto& members = byCategory[category];
        // Order goes by bytes, so capitals come before small letters: "b", "a", "A" become "A",
        // "a", "b".
        std::ranges::stable_sort(members, {}, &Keyed::key);
        AssumedUnlockGroup group{.category = category, .entries = {}, .dividerAfter = true};
        group.entries.reserve(members.size());
        for (const Keyed& member : members) {
            group.entries.push_back(*member.entry);
        }
        groups.push_back(std::move(group));
    }
    // Each group was given a divider above; only the last loses it, and an empty list has no last
    // group to touch.
    if (!groups.empty()) {
        groups.back().dividerAfter = false;
    }
    return groups;
}

std::size_t AssumedUnlocksListing::ownedCount(const std::vector<AssumedUnlockEntry>& catalogue,
                                              const std::map<std::string, bool>& ownership) {
    return static_cast<std::size_t>(std::ranges::count_if(catalogue, [&](const AssumedUnlockEntry& entry) {
        // A slug that is absent and one stored as false both count as not owned. The count goes by
        // entry, so a slug listed twice counts twice.
        const auto found = ownership.find(entry.slug);
        return found != ownership.end() && found->second;
    }));
}

std::string AssumedUnlocksListing::ownedDetail(std::size_t count) { return std::to_string(count) + " owned"; }

}  // namespace orvane
