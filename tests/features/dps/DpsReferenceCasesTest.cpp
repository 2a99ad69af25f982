/*
 * Runs recorded reference cases through the DPS engine and compares maximum hit, hit chance and
 * DPS with the expected values. requestFor rewrites a case as probe JSON, which the probe parses
 * and resolves against the built content pack before the engine calculates. The test needs both
 * the shared fixture folder and the pack, and is skipped if either is absent. Mismatches are
 * reported case by case without stopping the loop, and a final count sums them up.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>


#include "features/dps/DpsEngine.h"
#include "features/dps/DpsProbe.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

// The probe's request for a reference case: same levels, gear, target and choices.
Json requestFor(const Json& reference) {
    const Json& player = reference.at("player");
    const Json& levels = player.at("levels");
    Json equipment = Json::object();
    for (const auto& [slot, item] : reference.at("gear").items()) {
        // Only the id is passed on, so the item's stats come from the content pack and not from
        // the reference case.
        equipment[slot] = item.at("id");
    }
    Json request{{"attack", levels.at("attack")},
                 {"strength", levels.at("strength")},
                 {"ranged", levels.at("ranged")},
                 {"magic", levels.at("magic")},
                 {"equipment", equipment},
                 {"monster", reference.at("monster").at("slug")},
                 {"style", reference.at("style")},
                 {"stance", reference.at("stance")},
                 {"potion", player.at("potion")},
                 {"prayer", player.at("prayer")},
                 {"on_slayer_task", reference.at("on_slayer_task")}};
    // The key is left out when the case has no spell, so the request carries no null.
    if (!reference.at("spell").is_null()) {
        request["spell"] = reference.at("spell").at("slug");
    }
    return request;
}

// Each reference case of the shared fixtures (the first cases and the further
// rules' cases), through the engine over the built content pack: the maximum
// hit exact, the hit chance and DPS within the reference's rounding.
TEST(DpsReferenceCases, EngineMatchesTheGame) {
    const auto folder = testing::sharedFolder("fixtures/dps");
    const std::filesystem::path packPath(ORVANE_BUILT_GAME_DB);
    if (!folder || !std::filesystem::exists(*folder / "cases.json") || !std::filesystem::exists(packPath)) {
        GTEST_SKIP() << "no DPS reference cases or no built content pack";
    }
    const SQLiteGameDatabase database(packPath, SQLiteGameDatabase::supportedSchemaVersion);
    const auto content = DpsProbe::loadContent(database);

    int passed = 0;
    int total = 0;
    for (const char* name : {"cases.json", "cases-more.json"}) {
        // Only the second file can be missing at this point, as the skip above already requires
        // cases.json.
        if (!std::filesystem::exists(*folder / name)) {
            continue;
        }
        std::ifstream file(*folder / name);
        const Json cases = json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
        for (const Json& reference : cases.at("cases")) {
            ++total;
            const std::string id = reference.at("id");
            // The request goes through text, so the cases also pass the parser's own checks and
            // clamping.
            const auto request = DpsProbeRequest::parse(requestFor(reference).dump());
            const DpsInput input = DpsProbe::engineInput(request, content);
            const DpsOutput output = DpsEngine::calculate(input);
            const Json& expected = reference.at("expected");
            const auto maxHit = expected.at("max_hit").get<std::int64_t>();
            const auto dps = expected.at("dps").get<double>();
            // Either maximum may match, since the engine reports the one it calculates with and
            // the one it displays separately.
            const bool maxAgrees = output.maxHit == maxHit || output.displayMaxHit == maxHit;
            const bool chanceAgrees =
                std::abs(output.hitChance - expected.at("accuracy").get<double>()) <= 0.0005;
            // An expected zero has to be met exactly; otherwise the tolerance is 0.5 percent of
            // the expected value, so 8.0 accepts 7.96 to 8.04. The hit chance above has a fixed
            // tolerance of 0.05 percentage points instead.
            const bool dpsAgrees = dps == 0 ? output.dps == 0 : std::abs(output.dps - dps) <= 0.005 * dps;
            EXPECT_TRUE(maxAgrees) << id << ": max " << output.maxHit << " shown " << output.displayMaxHit
                                   << ", expected " << maxHit;
            EXPECT_TRUE(chanceAgrees) << id << ": hit chance " << output.hitChance << ", expected "
                                      << expected.at("accuracy") << " (rolls " << output.attackRoll << " / "
                                      << output.defenceRoll << ")";
            EXPECT_TRUE(dpsAgrees) << id << ": dps " << output.dps << ", expected " << dps;
            passed += maxAgrees && chanceAgrees && dpsAgrees ? 1 : 0;
        }
    }
    EXPECT_EQ(passed, total);
}

}  // namespace
}  // namespace orvane
