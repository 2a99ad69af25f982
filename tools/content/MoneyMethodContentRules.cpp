/*
 * Checks the money-making tables of a pack through its database connection and returns the broken
 * rules as text instead of throwing, so one run can report them all. Separate passes look for
 * repeated detail rows, then at each method's category, band and NPC names, then at the items in
 * io details. The tables must already be filled, including the item table and its attribution,
 * which decides whether item ids are checked. A separate tally counts loaded methods by their kind
 * of detail.
 */
#include "MoneyMethodContentRules.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/UnicodeCase.h"
#include "records/money/MoneyMethodIOLine.h"
#include "storage/sqlite/Statement.h"

namespace orvane::contentbuild {

namespace {

std::string moneyProblem(const std::string& slug, const std::string& text) {
    return "money method " + slug + ": " + text;
}

// The item ids of one io column; a column that does not read is a problem too.
std::vector<std::int64_t> ioColumnItems(const std::optional<std::string>& text, const std::string& slug,
                                        const char* column, std::vector<std::string>& problems) {
    // A null column counts as no items and is not a problem.
    std::vector<std::int64_t> ids;
    if (!text) {
        return ids;
    }
    try {
        const Json lines = Json::parse(*text);
        for (const Json& line : json::requireArray(lines)) {
            // Ids are collected line by line, so when the third line fails, the first two are
            // still returned and checked against the item table, and one problem is added for the
            // column.
            ids.push_back(MoneyMethodIOLine::fromJson(line).itemID);
        }
    } catch (const std::exception& error) {
        problems.push_back(moneyProblem(slug, fmt::format("{} does not read: {}", column, error.what())));
    }
    return ids;
}

}  // namespace

// Each method lands in exactly one counter, so the three add up to the number of methods. A detail
// of a kind other than io counts as a band.
MoneyMethodDetailCounts MoneyMethodDetailCounts::of(const std::vector<GameMoneyMethod>& methods) {
    MoneyMethodDetailCounts counts;
    for (const auto& method : methods) {
        if (!method.detail) {
            ++counts.none;
        } else if (method.detail->kind == MoneyMethodDetailKind::io) {
            ++counts.io;
        } else {
            ++counts.band;
        }
    }
    return counts;
}

std::vector<std::string> MoneyMethodContentRules::problems(sqlite::Connection& db) {
    std::vector<std::string> problems;

    // The grouping needs no join to money_method, so repeated details are reported even for a slug
    // without a method row.
    auto duplicates = db.prepare(
        "SELECT method_slug, COUNT(*) AS n FROM money_method_detail GROUP BY method_slug HAVING n > 1 "
        "ORDER BY method_slug");
    while (duplicates.step()) {
        problems.push_back(moneyProblem(duplicates.text("method_slug"),
                                        fmt::format("{} detail rows, at most one allowed", duplicates.int64("n"))));
    }

    // The first spelling of each category (by slug) is the one others must match.
    std::map<std::string, std::string> spellingOfFolded;
    auto methods =
        db.prepare("SELECT slug, category, gp_hr_low, gp_hr_high, sources_json FROM money_method ORDER BY slug");
    while (methods.step()) {
        const std::string slug = methods.text("slug");
        const std::string category = methods.text("category");
        // The map is keyed by the lowercased category and holds the spelling first seen. If slug
        // "a" has "Skilling" and slug "b" has "skilling", emplace keeps the first and "b" is
        // reported; reading in slug order makes that choice repeatable.
        const auto [spelling, added] = spellingOfFolded.emplace(unicodeLowercased(category), category);
        if (!added && spelling->second != category) {
            problems.push_back(moneyProblem(slug, fmt::format("category \"{}\" differs from \"{}\" only in letter case",
                                                              category, spelling->second)));
        }
        const auto low = methods.int64("gp_hr_low");
        const auto high = methods.int64("gp_hr_high");
        // Equal ends are allowed, so a method may state a single figure as its band.
        if (low > high) {
            problems.push_back(moneyProblem(slug, fmt::format("gp_hr_low {} is above gp_hr_high {}", low, high)));
        }
        // Compared in lower case so that "PvM" and "PVM" both fall under the rule, even when one
        // is also reported for its spelling.
        if (unicodeLowercased(category) == "pvm") {
            const auto sources = methods.optionalText("sources_json");
            // Parsing with exceptions turned off gives a discarded value for malformed text. That
            // value is not an object, and neither is the null used for an empty column, so both
            // end in the same problem as a missing name list.
            const auto parsed = sources ? Json::parse(*sources, nullptr, false) : Json();
            const Json* names = parsed.is_object() ? json::member(parsed, "npcNames") : nullptr;
            if (!names || !names->is_array() || names->empty()) {
                problems.push_back(moneyProblem(slug, "a PvM method names no NPC its loot comes from"));
            }
        }
    }

    auto publicItems = db.prepare("SELECT 1 FROM source_attribution WHERE dataset = 'item'");
    const bool checkItems = publicItems.step();
    std::set<std::int64_t> items;
    auto itemRows = db.prepare("SELECT id FROM item");
    // checkItems is tested first, so without the public list the item rows are not read and the
    // set stays empty; the test in the loop below then keeps that empty set from condemning every
    // item.
    while (checkItems && itemRows.step()) {
        items.insert(itemRows.int64(0));
    }
    auto details = db.prepare(
        "SELECT method_slug, inputs_json, outputs_json FROM money_method_detail WHERE detail_kind = 'io' "
        "ORDER BY method_slug");
    while (details.step()) {
        const std::string slug = details.text("method_slug");
        auto ids = ioColumnItems(details.optionalText("inputs_json"), slug, "inputs_json", problems);
        const auto outputs = ioColumnItems(details.optionalText("outputs_json"), slug, "outputs_json", problems);
        // Inputs and outputs are joined without removing repeats, so an unknown item used on both
        // sides is reported twice.
        ids.insert(ids.end(), outputs.begin(), outputs.end());
        for (const auto id : ids) {
            if (checkItems && !items.contains(id)) {
                problems.push_back(moneyProblem(slug, fmt::format("io item {} is not in the item table", id)));
            }
        }
    }
    return problems;
}

}  // namespace orvane::contentbuild
