/*
 * Checks how hiscores replies and saved snapshots are converted from and to JSON. Small inline
 * texts cover absent, negative, missing and mistyped values, and a snapshot is taken through text
 * and back. The final test decodes sample replies from a shared folder and compares them with the
 * raw JSON and with a metric catalogue, because a row's position in the reply is part of what must
 * be kept. That test is skipped when the folder is absent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/hiscores/HiscoresPayload.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

TEST(HiscoresPayloadJson, ReadsRowsWithNegativeValuesAsAbsent) {
    // Negative ranks and scores stand for no value and decode as absent, but a score of 0 is a
    // real one. Unknown keys such as "extra" and "id" are ignored.
    const auto payload = HiscoresPayload::decode(R"json({
        "name": "Zezima", "extra": {"ignored": true},
        "skills": [{"name": "Overall", "rank": 12, "level": 1500, "xp": 9000000000, "id": 0},
                   {"name": "Sailing", "rank": -1, "level": 1, "xp": -1}],
        "activities": [{"name": "Zulrah", "rank": -1, "score": -1},
                       {"name": "Clue Scrolls (all)", "rank": 5, "score": 0},
                       {"name": "LMS - Rank"}]})json");
    EXPECT_EQ(payload.name, "Zezima");
    // XP is not treated this way: the -1 for Sailing is kept as it came.
    EXPECT_EQ(payload.skills,
              (std::vector<HiscoreSkill>{{"Overall", 12, 1500, 9000000000}, {"Sailing", std::nullopt, 1, -1}}));
    EXPECT_EQ(payload.activities, (std::vector<HiscoreActivity>{{"Zulrah", std::nullopt, std::nullopt},
                                                                {"Clue Scrolls (all)", 5, 0},
                                                                {"LMS - Rank", std::nullopt, std::nullopt}}));

    // A null name counts as absent, so the result equals an empty payload.
    EXPECT_EQ(HiscoresPayload::decode(R"({"name": null, "skills": [], "activities": []})"), HiscoresPayload{});
    EXPECT_EQ(HiscoresPayload::decode(R"({"skills": [], "activities": []})").name, std::nullopt);
}

TEST(HiscoresPayloadJson, RejectsMissingKeysWrongTypesAndOverflow) {
    // Both lists are required, and so are a row's name and a skill's XP. Numbers must be whole and
    // in range: 9223372036854775808 is one more than a signed 64-bit integer can hold. The last
    // entry is not JSON at all and must raise the same error type as the others.
    const char* failing[] = {
        R"({"activities": []})",
        R"({"skills": []})",
        R"({"skills": {}, "activities": []})",
        R"({"skills": [{"name": "Attack", "level": 1}], "activities": []})",
        R"({"skills": [{"name": "Attack", "level": "1", "xp": 0}], "activities": []})",
        R"({"skills": [{"name": "Attack", "level": 1, "xp": 1.5}], "activities": []})",
        R"({"skills": [{"name": "Attack", "level": 1, "xp": 9223372036854775808}], "activities": []})",
        R"({"skills": [], "activities": [{"rank": 1}]})",
        R"({"skills": [], "activities": [{"name": "Zulrah", "score": "many"}]})",
        R"({"name": 7, "skills": [], "activities": []})",
        R"([])",
        R"(not json)",
    };
    for (const char* text : failing) {
        EXPECT_THROW(HiscoresPayload::decode(text), JsonDecodingError) << text;
    }
}

// Takes one snapshot to JSON and back, then alters single parts of the JSON to show what reading
// accepts and refuses.
TEST(HiscoreSnapshotJson, RoundTripsWithAbsentRanksLeftOut) {
    const HiscoreSnapshot snapshot{"5f0c1a52-0000-4000-8000-000000000001",
                                   "p1",
                                   *DatabaseDateCoding::date("2025-03-04T05:06:07Z"),
                                   "https://example.invalid/m=hiscore_oldschool/index_lite.json?player=a%20b",
                                   R"({"skills":[]})",
                                   {{"Overall", std::nullopt, 32, 1154}, {"Attack", 3, 99, 13034431}},
                                   {{"Zulrah", 10, std::nullopt}, {"Vorkath", std::nullopt, 3}}};
    const Json encoded = snapshot.toJson();
    // Dates are written without a fraction of a second.
    EXPECT_EQ(encoded["fetchedAt"], "2025-03-04T05:06:07Z");
    EXPECT_FALSE(encoded["skills"][0].contains("rank"));
    EXPECT_FALSE(encoded["activities"][0].contains("score"));
    EXPECT_FALSE(encoded["activities"][1].contains("rank"));
    // Goes through dumped text, not just the in-memory value, so the written form is what gets
    // read.
    EXPECT_EQ(HiscoreSnapshot::fromJson(json::parse(encoded.dump())), snapshot);

    // A date with milliseconds is accepted too and gives the same moment.
    Json withFraction = encoded;
    withFraction["fetchedAt"] = "2025-03-04T05:06:07.000Z";
    EXPECT_EQ(HiscoreSnapshot::fromJson(withFraction), snapshot);

    auto renamed = snapshot;
    // Names are compared with regard to case, so this one change makes the snapshots differ.
    renamed.skills[0].name = "overall";
    EXPECT_NE(renamed, snapshot);

    for (const char* key : {"id", "profileID", "fetchedAt", "endpoint", "rawJSON", "skills", "activities"}) {
        // Starts from a fresh copy each time, so one key is missing at a time and a failure points
        // to that key.
        Json missing = encoded;
        missing.erase(key);
        EXPECT_THROW(HiscoreSnapshot::fromJson(missing), JsonDecodingError) << key;
    }
    Json badDate = encoded;
    badDate["fetchedAt"] = "yesterday";
    EXPECT_THROW(HiscoreSnapshot::fromJson(badDate), JsonDecodingError);
}

// Reads a whole file without newline translation. A file that cannot be opened gives an empty
// string.
std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// Skill positions of the service's reply, as the shared metric catalogue lists them.
std::vector<std::pair<std::size_t, std::string>> cataloguePositions(const Json& metrics, const std::string& section) {
    std::vector<std::pair<std::size_t, std::string>> positions;
    for (const Json& metric : metrics) {
        const Json* listedIn = json::member(metric, "hiscores_section");
        // Metrics without a section, or listed in another one, are passed over.
        if (listedIn && *listedIn == section) {
            positions.emplace_back(metric["hiscores_index"].get<std::size_t>(),
                                   metric["hiscores_name"].get<std::string>());
        }
    }
    return positions;
}

// Checks that each catalogued name sits at its listed index. Rows the catalogue does not mention
// are not checked here. A failed ASSERT leaves this helper but not the test that called it.
void expectServiceOrder(const std::vector<HiscoreSkill>& rows,
                        const std::vector<std::pair<std::size_t, std::string>>& positions, const char* sample) {
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(positions.empty());
    for (const auto& [index, name] : positions) {
        // Checked first, because the next line indexes the rows directly.
        ASSERT_LT(index, rows.size()) << sample << " " << name;
        EXPECT_EQ(rows[index].name, name) << sample;
    }
}

// Decodes sample replies and compares them row by row with the same text parsed as plain JSON, so
// a dropped, added or reordered row is noticed.
TEST(HiscoresPayloadJson, DecodesRealRepliesInTheServicesOrder) {
    const auto folder = testing::sharedFolder("data/hiscores");
    if (!folder) {
        GTEST_SKIP() << "shared hiscores samples are absent";
    }
    const Json metrics = json::parse(contents(*folder / "wom_metrics.json"));
    for (const char* sample : {"wom_fixture_psikoi_hiscores.json", "wom_fixture_lynx_titan_hiscores.json"}) {
        const std::string text = contents(*folder / sample);
        const Json raw = json::parse(text);
        const auto payload = HiscoresPayload::decode(text);
        // The sizes must match before the loops below, which use one index for both the decoded
        // rows and the raw ones.
        ASSERT_EQ(payload.skills.size(), raw["skills"].size()) << sample;
        ASSERT_EQ(payload.activities.size(), raw["activities"].size()) << sample;
        expectServiceOrder(payload.skills, cataloguePositions(metrics, "skills"), sample);
        EXPECT_EQ(payload.skills.back().name, "Sailing") << sample;

        for (std::size_t i = 0; i < payload.skills.size(); ++i) {
            EXPECT_EQ(payload.skills[i].name, raw["skills"][i]["name"]);
            EXPECT_EQ(payload.skills[i].xp, raw["skills"][i]["xp"].get<std::int64_t>()) << payload.skills[i].name;
        }
        for (std::size_t i = 0; i < payload.activities.size(); ++i) {
            EXPECT_EQ(payload.activities[i].name, raw["activities"][i]["name"]);
            const auto score = raw["activities"][i]["score"].get<std::int64_t>();
            // The raw reply marks a missing score with a negative number, so the expected value is
            // converted in the same way before comparing. The XP above needs no such step.
            EXPECT_EQ(payload.activities[i].score, score < 0 ? std::nullopt : std::optional(score));
        }
    }
}

}  // namespace
}  // namespace orvane
