#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/content/SQLiteGameDatabase.h"

namespace {

// A hundred queries as players type them: whole words and their first letters.
std::vector<std::string> typicalQueries() {
    const char* words[] = {"dragon",  "rune",     "whip",    "abyssal", "shark",    "zulrah",  "vorkath", "bandos",
                           "armadyl", "godsword", "blowpipe", "prayer",  "potion",   "super",   "magic",   "logs",
                           "bones",   "ranarr",   "seed",    "amulet",  "ring",     "boots",   "gloves",  "cape",
                           "staff",   "bow",      "arrow",   "bolts",   "crossbow", "scimitar", "dagger", "helm",
                           "platebody", "shield", "coins",   "barrows", "ahrim",    "dharok",  "karil",   "torag",
                           "verac",   "guthan",   "twisted", "trident", "occult",   "infernal", "fire",   "ice",
                           "blood",   "death"};
    std::vector<std::string> queries;
    for (const std::string word : words) {
        queries.push_back(word);
        queries.push_back(word.substr(0, 3));
    }
    return queries;
}

template <typename Search>
void measure(benchmark::State& state, Search&& search) {
    const orvane::SQLiteGameDatabase db(ORVANE_BUILT_GAME_DB, orvane::SQLiteGameDatabase::supportedSchemaVersion);
    const auto queries = typicalQueries();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (const auto& query : queries) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(search(db, query));
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                       .count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["queries"] = static_cast<double>(milliseconds.size());
}

void SearchAllEntities(benchmark::State& state) {
    measure(state, [](const orvane::SQLiteGameDatabase& db, const std::string& query) {
        return db.search(query, 50).size();
    });
}

void SearchItemCatalog(benchmark::State& state) {
    measure(state, [](const orvane::SQLiteGameDatabase& db, const std::string& query) {
        return db.searchItemCatalog(query, 50).size();
    });
}

}  // namespace

// The target is a p95 under 2 ms for both searches on the shipped pack.
BENCHMARK(SearchAllEntities)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchItemCatalog)->Unit(benchmark::kMillisecond);
