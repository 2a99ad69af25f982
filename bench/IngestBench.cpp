// What one payload costs on its way to the store: header parse, category
// filter and batch split (companion payloads only) and derivation.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <string>

#include "events/ConnectPayloadFilter.h"
#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"

namespace orvane {
namespace {

// The two items differ in shape: one has empty criteria and a null rarity, the other a filled list
// and a number.
const char* const kDinkLoot = R"({
  "playerName": "Bench Player", "accountType": "NORMAL", "seasonalWorld": false,
  "content": "%USERNAME% has looted: %LOOT% From: %SOURCE%",
  "extra": {
    "items": [
      {"id": 995, "quantity": 25000, "priceEach": 1, "name": "Coins", "criteria": [], "rarity": null},
      {"id": 11840, "quantity": 1, "priceEach": 51000, "name": "Dragon boots", "criteria": ["VALUE"], "rarity": 0.0078}
    ],
    "source": "Spiritual mage", "category": "NPC", "killCount": 312, "npcId": 2212
  },
  "type": "LOOT"
})";

// The times are ISO 8601 durations: PT1M12.6S is 72.6 seconds, slower than the best of 58.2, which
// agrees with isPersonalBest being false.
const char* const kDinkKillCount = R"({
  "playerName": "Bench Player", "accountType": "NORMAL", "seasonalWorld": false,
  "content": "%USERNAME% has defeated %BOSS% with a completion count of %COUNT%",
  "extra": {"boss": "Vorkath", "count": 812, "gameMessage": "Your Vorkath kill count is: 812.",
            "time": "PT1M12.6S", "isPersonalBest": false, "personalBest": "PT58.2S"},
  "type": "KILL_COUNT"
})";

// Builds the batch text by hand; with 0 events it still closes as valid JSON with an empty array.
std::string companionBatch(int events) {
    std::string batch = R"({"batchId":"bench","rsn":"Bench Player","events":[)";
    for (int i = 0; i < events; ++i) {
        // Doubled braces are literal ones to fmt, and the first {} takes the separating comma,
        // left empty for the first event. Every fourth event is "bank", starting with the first,
        // and levels run from 60 to 98 before they repeat.
        batch += fmt::format(
            R"({}{{"category":"{}","type":"SKILL_CHANGED","at":{},"data":{{"skill":"Attack","level":{},"xp":{}}}}})",
            i == 0 ? "" : ",", i % 4 == 0 ? "bank" : "progression", 1700000000000 + i, 60 + i % 39, 273742 + i);
    }
    return batch + "]}";
}

// The payload text is used twice per pass: the parse yields the type, and derive then takes that
// type together with the same text.
void ingestDink(benchmark::State& state, const char* payload) {
    for (auto _ : state) {
        const auto parsed = PlayerEventParser::parse(payload);
        benchmark::DoNotOptimize(PlayerEventDerivation::derive(parsed.type, payload));
    }
}

void BM_DinkLootPayload(benchmark::State& state) { ingestDink(state, kDinkLoot); }
BENCHMARK(BM_DinkLootPayload)->Unit(benchmark::kMicrosecond);

void BM_DinkKillCountPayload(benchmark::State& state) { ingestDink(state, kDinkKillCount); }
BENCHMARK(BM_DinkKillCountPayload)->Unit(benchmark::kMicrosecond);

void BM_CompanionBatchOf100(benchmark::State& state) {
    const std::string batch = companionBatch(100);
    // Only progression is on. Of the 100 events, 25 are "bank" (i = 0, 4, up to 96) and 75
    // "progression", so the batch holds both a refused and a permitted category.
    const ConnectCategoryPermissions permissions{
        .progression = true, .equipment = false, .bank = false, .inventory = false, .combatTelemetry = false};
    for (auto _ : state) {
        // Filtering comes before the split, so the per-event parse and derivation below run only
        // on what the filter returned.
        const auto kept = ConnectPayloadFilter::filter(batch, permissions);
        for (const auto& event : PlayerEventParser::splitConnectBatch(*kept)) {
            const auto parsed = PlayerEventParser::parse(event);
            benchmark::DoNotOptimize(PlayerEventDerivation::derive(parsed.type, event));
        }
    }
}
// The reported time is for the whole batch of 100, not for one event, so it doesn't compare
// directly with the single-payload figures above.
BENCHMARK(BM_CompanionBatchOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
