/*
 * Plays a stored drill scenario with scripted inputs and a fixed seed, without any screen or
 * clock, and compares a digest of the final state with a recorded one. The scenario is written to
 * a content pack database and read back first, so decoding stored drills is covered as well as the
 * simulation.
 */
#include "sim/DrillHeadlessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "sim/DrillStateDigest.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

// Binary mode keeps line endings as stored. A file that cannot be opened yields an empty string
// here, not an error.
std::string readFixture(const std::string& name) {
    std::ifstream stream(std::string(orvane::testing::testDataFolder()) + "/sim/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The fixture scenario read back through the content pack, as the application reads drills.
DrillScenarioDefinition fixtureScenario() {
    const Json row = Json::parse(readFixture("golden-drill.json"));
    testing::ContentPackFixture pack;
    sqlite::Connection db(pack.file(), sqlite::Connection::Mode::ReadWriteCreate);
    // No columns are named, so the nine values must be bound in the table's own column order.
    auto insert = db.prepare("INSERT INTO drill_scenario VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, row.at("slug").get<std::string>())
        .bind(2, row.at("title").get<std::string>())
        .bind(3, row.at("category").get<std::string>())
        .bind(4, json::dumpCompact(row.at("arena")))
        .bind(5, json::dumpCompact(row.at("actors")))
        .bind(6, json::dumpCompact(row.at("player")))
        .bind(7, json::dumpCompact(row.at("rules")))
        .bind(8, row.at("verification").get<std::string>())
        .bind(9, row.at("provenance").get<std::string>());
    insert.step();
    return pack.open().fetchDrillScenarios().at(0);
}

// Seed 12345, the scripted inputs, 500 ticks. The digest is the same in every
// build type; a change here means replays of stored drills would differ.
constexpr const char* goldenDigest = "b0607d1e3a2057b741d824a6e2becdf763ce2b1b273235424be10f0ea4c465ed";

TEST(DrillHeadlessRun, GoldenReplay) {
    const DrillScenarioDefinition scenario = fixtureScenario();
    const DrillInputScript script = DrillInputScript::parse(readFixture("golden-drill.inputs"));
    const DrillHeadlessRun first = DrillHeadlessRun::play(scenario, 12345, 500, script);
    const DrillHeadlessRun second = DrillHeadlessRun::play(scenario, 12345, 500, script);
    // Comparing two fresh runs first separates an unrepeatable simulation from a changed one,
    // which only the golden digest reveals.
    EXPECT_EQ(first.finalState, second.finalState);
    EXPECT_EQ(DrillStateDigest::sha256(first.finalState), DrillStateDigest::sha256(second.finalState));
    EXPECT_EQ(first.ticksPlayed, 500);
    EXPECT_EQ(DrillStateDigest::sha256(first.finalState), goldenDigest);
    // 500 ticks of 600 ms make 300000 ms.
    EXPECT_EQ(first.result.durationMilliseconds(), 300000);
    EXPECT_EQ(first.result.seed(), 12345U);

    // A different seed must change the digest; otherwise it would not reflect the random draws.
    const DrillHeadlessRun otherSeed = DrillHeadlessRun::play(scenario, 54321, 500, script);
    EXPECT_NE(DrillStateDigest::sha256(otherSeed.finalState), goldenDigest);
}

}  // namespace
}  // namespace orvane
