/*
 * Derives display text, a pending flag and an item list from a money method's records. These are
 * free functions that read their arguments and keep no state.
 */
#include "records/money/MoneyMethodDerivedValues.h"

#include <algorithm>
#include <cctype>

namespace orvane {

namespace {

bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle) {
    const auto it = std::search(text.begin(), text.end(), needle.begin(), needle.end(), [](char a, char b) {
        // The casts matter because tolower is undefined for negative char values, which bytes
        // above 127 can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

}  // namespace

std::string_view label(MoneyMethodIntensity intensity) {
    switch (intensity) {
        case MoneyMethodIntensity::afk:
            return "AFK";
        case MoneyMethodIntensity::low:
            return "Low";
        case MoneyMethodIntensity::high:
            return "High";
    }
    // Reached just for a value outside the enumerators; with no default case, a compiler can warn
    // when a new one is unhandled.
    return "";
}

bool isObservationPending(const MoneyMethodDetail& detail) {
    if (detail.varianceNote && containsIgnoringAsciiCase(*detail.varianceNote, "observation-pending")) {
        return true;
    }
    // A band with even one step or item line is not pending unless its note says so.
    return detail.kind == MoneyMethodDetailKind::band && detail.inputs.empty() && detail.outputs.empty() &&
           detail.steps.empty();
}

std::vector<std::int64_t> allItemIDs(const MoneyMethodDetail& detail) {
    std::vector<std::int64_t> ids;
    // Reserves the exact total, since repeats are kept: inputs 5 and 7 with output 7 give 5, 7, 7.
    ids.reserve(detail.inputs.size() + detail.outputs.size());
    for (const auto& line : detail.inputs) {
        ids.push_back(line.itemID);
    }
    for (const auto& line : detail.outputs) {
        ids.push_back(line.itemID);
    }
    return ids;
}

std::string moneyMethodItemName(std::int64_t itemID, const std::optional<std::string>& resolvedName) {
    // Checked first so that a resolved name cannot replace the fixed coin label.
    if (itemID == kCoinsItemID) {
        return "Coins";
    }
    if (resolvedName && !resolvedName->empty()) {
        return *resolvedName;
    }
    return "Item " + std::to_string(itemID);
}

}  // namespace orvane
