#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "features/today/TodaySuggestionRule.h"

namespace orvane {

// The coach rules shipped as the resource "today-suggestions.json":
// {"rules": [...]}, all or nothing.
struct TodaySuggestionCatalog {
    static constexpr std::string_view resourceName = "today-suggestions.json";

    std::vector<TodaySuggestionRule> rules;  // file order

    // The bundled file, read once per process on first use: Today weighs the
    // rules again at every change, many times a second while posts stream in.
    static const TodaySuggestionCatalog& bundled();
    // Reads the bundled file afresh on every call (no cache); a missing,
    // unreadable or invalid file gives no rules and no message.
    static TodaySuggestionCatalog loadBundled();
    static TodaySuggestionCatalog load(const std::filesystem::path& file);
    // No rules when the text is not JSON, a required key is missing or any
    // value has the wrong type.
    static TodaySuggestionCatalog decode(std::string_view text);

    friend bool operator==(const TodaySuggestionCatalog&, const TodaySuggestionCatalog&) = default;
};

}  // namespace orvane
