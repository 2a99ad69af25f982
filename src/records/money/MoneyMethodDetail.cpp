/*
 * Works out from a detail's own fields whether its figures are still pending and which items it
 * involves.
 */
#include "records/money/MoneyMethodDetail.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace orvane {

namespace {

// Finds the needle anywhere in the text, so a note may carry the marker amid other words.
bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle) {
    const auto it = std::search(text.begin(), text.end(), needle.begin(), needle.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

}  // namespace

bool MoneyMethodDetail::isObservationPending() const {
    if (varianceNote && containsIgnoringAsciiCase(*varianceNote, "observation-pending")) {
        return true;
    }
    // Reached when the note is absent or lacks the marker; a kind other than band is then not
    // pending.
    return kind == MoneyMethodDetailKind::band && inputs.empty() && outputs.empty() && steps.empty();
}

std::vector<std::int64_t> MoneyMethodDetail::allItemIDs() const {
    std::vector<std::int64_t> ids;
    ids.reserve(inputs.size() + outputs.size());
    for (const auto& line : inputs) {
        ids.push_back(line.itemID);
    }
    // Outputs follow inputs, so the first inputs.size() ids belong to the inputs.
    for (const auto& line : outputs) {
        ids.push_back(line.itemID);
    }
    return ids;
}

}  // namespace orvane
