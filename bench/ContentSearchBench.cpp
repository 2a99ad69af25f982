#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/content/SQLiteGameDatabase.h"

namespace {

// What the search field holds after each keystroke as a player types the
// first one to four letters of a word: every one-letter prefix included.
std::vector<std::string> typedPrefixes() {
    const char* words[] = {"dragon",   "rune",     "whip",      "abyssal",  "shark",     "zulrah", "vorkath",
                           "bandos",   "armadyl",  "godsword",  "blowpipe", "prayer",    "potion", "super",
                           "magic",    "logs",     "bones",     "ranarr",   "seed",      "amulet", "ring",
                           "boots",    "gloves",   "cape",      "staff",    "bow",       "arrow",  "bolts",
                           "crossbow", "scimitar", "dagger",    "helm",     "platebody", "shield", "coins",
                           "barrows",  "ahrim",    "dharok",    "karil",    "torag",     "verac",  "guthan",
                           "twisted",  "trident",  "occult",    "infernal", "fire",      "ice",    "blood",
                           "death",    "kraken",   "justiciar", "elder",    "nightmare", "yew",    "quest"};
    std::vector<std::string> prefixes;
    for (const std::string word : words) {
        for (std::size_t length = 1; length <= std::min<std::size_t>(4, word.size()); ++length) {
            prefixes.push_back(word.substr(0, length));
        }
    }
    return prefixes;
}

// p95 per keystroke over the whole shipped pack; beside it, as the anchor
// measured in the same run, one lookup of an item by id on the same pack.
template <typename Search>
void measure(benchmark::State& state, Search&& search) {
    const orvane::SQLiteGameDatabase db(ORVANE_BUILT_GAME_DB, orvane::SQLiteGameDatabase::supportedSchemaVersion);
    const auto prefixes = typedPrefixes();
    std::vector<double> milliseconds;
    std::vector<double> oneLetter;
    std::vector<double> anchor;
    for (auto _ : state) {
        for (const auto& prefix : prefixes) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(search(db, prefix));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            milliseconds.push_back(ms);
            if (prefix.size() == 1) {
                oneLetter.push_back(ms);
            }
        }
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(db.itemName(4151));
        anchor.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto p95 = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() * 95 / 100];
    };
    state.counters["p95_ms"] = p95(milliseconds);
    state.counters["one_letter_p95_ms"] = p95(oneLetter);
    state.counters["anchor_exact_lookup_p95_ms"] = p95(anchor);
    state.counters["keystrokes"] = static_cast<double>(milliseconds.size());
}

void ContentSearchPerKeystroke(benchmark::State& state) {
    measure(state,
            [](const orvane::SQLiteGameDatabase& db, const std::string& query) { return db.search(query, 50).size(); });
}

void ItemCatalogSearchPerKeystroke(benchmark::State& state) {
    measure(state, [](const orvane::SQLiteGameDatabase& db, const std::string& query) {
        return db.searchItemCatalog(query, 50).size();
    });
}

}  // namespace

// The aim is a p95 under 2 ms per keystroke, one-letter prefixes included.
BENCHMARK(ContentSearchPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemCatalogSearchPerKeystroke)->Unit(benchmark::kMillisecond);
