/*
 * Checks how trainer timings are loaded from a JSON file and turned into bounded rules. Loading
 * never throws in these cases: a missing, unreadable or faulty file yields one complete built-in
 * catalog instead. The tests therefore spot a failed load by comparing with that catalog. Bounds
 * are applied when rules are derived, so the catalog itself keeps the numbers it was given.
 */
#include "foundation/Json.h"
#include "sim/TrainerParameterCatalog.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/JsonDecoding.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

// Both the Jad and the Sol rules carry this text after a failed load; the triple Jad section has a
// shorter one.
const char* const fallbackVerification = "Bundled parameters unavailable \u00B7 timings approximate";

// A complete, valid parameters document; cases edit one value of it.
Json validDocument() {
    // Jad's cue lead of 4 and stagger of 3 differ from the built-in 3 and 2, so a loaded document
    // cannot pass for the fallback. The extra key under vorkath is unknown on purpose and must not
    // make loading fail.
    return json::parse(R"({
      "schemaVersion": 1, "authoredAt": "2026-12", "tickMilliseconds": 600,
      "jad": {"sourceUrls": ["https://example.org/jad"], "attackCycleTicks": 8, "attackCycleStatus": "wiki-verified",
              "cueLeadTicks": 4, "cueLeadStatus": "observation-pending", "multiJadStaggerTicks": 3,
              "multiJadStaggerStatus": "observation-pending", "verification": "Checked"},
      "infernoTripleJad": {"sourceUrls": [], "attackCycleTicks": 8, "staggerTicks": 3,
                           "status": "observation-pending", "verification": "Triple"},
      "sol": {"sourceUrls": [], "spearCycleTicks": 7, "shieldCycleTicks": 6, "post75CycleReductionTicks": 1,
              "cycleStatus": "observation-pending", "grappleCycleTicks": 7, "grappleCycleStatus": "wiki-verified",
              "grappleResponseTicks": 3, "grappleResponseStatus": "observation-pending", "aoeResponseTicks": 3,
              "aoeResponseStatus": "observation-pending", "verification": "Sol checked"},
      "sceneFacts": {
        "zuk": {"sourceUrls": [], "normalCycleTicks": 10, "enragedCycleTicks": 7, "status": "wiki-verified"},
        "zulrah": {"sourceUrls": [], "attackCycleTicks": 3, "prayerSample": "attack-animation-start",
                   "status": "observation-pending"},
        "vorkath": {"sourceUrls": [], "normalAttacksBeforeSpecial": 6, "rapidFireIntervalTicks": 1,
                    "fireballMinimumMoveTiles": 2, "status": "observation-pending", "extra": true}}
    })");
}

class TrainerParameterCatalogTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before load opens the file. Each call overwrites the previous document.
    TrainerParameterCatalog loadText(const std::string& text) {
        const auto file = directory / "trainer-parameters.json";
        std::ofstream(file, std::ios::binary) << text;
        return TrainerParameterCatalog::load(file);
    }
    TrainerParameterCatalog loadDocument(const Json& document) { return loadText(document.dump()); }
    // Compares whole catalogs, so a mix of loaded and built-in sections would not count as a
    // fallback.
    static bool isFallback(const TrainerParameterCatalog& catalog) {
        return catalog == TrainerParameterCatalog::load(std::nullopt);
    }

    // GoogleTest builds a new fixture for each test, so no file carries over from one test to the
    // next.
    testing::TempDirectory directory;
};

TEST_F(TrainerParameterCatalogTest, FallbackWithoutResource) {
    const auto catalog = TrainerParameterCatalog::load(std::nullopt);
    EXPECT_EQ(catalog, TrainerParameterCatalog::load(directory / "missing.json"));
    EXPECT_EQ(catalog.authoredAt, "unavailable");
    EXPECT_EQ(catalog.tickMilliseconds, 600);
    // The arguments are attack cycle, cue lead and stagger, in that order.
    EXPECT_EQ(catalog.jadRules(), JadTrainerRules::make(8, 3, 2, fallbackVerification));
    EXPECT_EQ(catalog.jadRules().verification, fallbackVerification);
    // The order is spear, shield and grapple cycle, then grapple and area response. The reduction
    // of 1 checked below is not subtracted from the cycles.
    EXPECT_EQ(catalog.solRules(), SolTrainerRules::make(7, 6, 7, 3, 3, fallbackVerification));
    EXPECT_EQ(catalog.infernoTripleJad.verification, "Bundled parameters unavailable");
    EXPECT_EQ(catalog.sol.post75CycleReductionTicks, 1);

    // The built-in scene facts match the same values written out in full.
    Json facts = validDocument()["sceneFacts"];
    // Apart from the unknown key, Zuk's status is the one place where the document departs from
    // the built-in facts.
    facts["zuk"]["status"] = "observation-pending";
    facts["vorkath"].erase("extra");
    EXPECT_EQ(catalog.sceneFacts, TrainerSceneFacts::fromJson(facts));
}

TEST_F(TrainerParameterCatalogTest, ValidResourceIsUsedAsItIs) {
    // The schema version is stored but does not decide whether a document is accepted, so even 99
    // loads.
    for (int version : {1, 2, 99}) {
        Json document = validDocument();
        document["schemaVersion"] = version;
        const auto catalog = loadDocument(document);
        EXPECT_EQ(catalog.schemaVersion, version);
        EXPECT_EQ(catalog.jad.sourceUrls, std::vector<std::string>{"https://example.org/jad"});
        EXPECT_EQ(catalog.jadRules(), JadTrainerRules::make(8, 4, 3, "Checked"));
        EXPECT_EQ(catalog.sol.grappleCycleStatus, TimingVerificationStatus::wikiVerified);
    }
}

TEST_F(TrainerParameterCatalogTest, AnyFaultFallsBackEntirely) {
    // Each edit spoils one spot of a valid document. The sections left intact must be discarded
    // with it, which keeps timings from two sources out of one catalog.
    const std::pair<const char*, std::function<void(Json&)>> faults[] = {
        {"number as text", [](Json& d) { d["jad"]["attackCycleTicks"] = "8"; }},
        {"fraction", [](Json& d) { d["sol"]["spearCycleTicks"] = 7.5; }},
        {"boolean", [](Json& d) { d["tickMilliseconds"] = true; }},
        {"too large", [](Json& d) { d["jad"]["cueLeadTicks"] = 18446744073709551615ULL; }},
        {"null", [](Json& d) { d["authoredAt"] = nullptr; }},
        {"missing scene facts", [](Json& d) { d.erase("sceneFacts"); }},
        {"missing nested key", [](Json& d) { d["sceneFacts"]["zulrah"].erase("prayerSample"); }},
        {"status verified", [](Json& d) { d["sceneFacts"]["vorkath"]["status"] = "verified"; }},
        {"status in capitals", [](Json& d) { d["jad"]["cueLeadStatus"] = "Wiki-Verified"; }},
        {"empty status", [](Json& d) { d["infernoTripleJad"]["status"] = ""; }},
        {"links as one text", [](Json& d) { d["sceneFacts"]["zuk"]["sourceUrls"] = "https://example.org"; }},
        {"link not text", [](Json& d) { d["sol"]["sourceUrls"] = Json::array({1}); }},
        {"missing links", [](Json& d) { d["infernoTripleJad"].erase("sourceUrls"); }},
        {"top level array", [](Json& d) { d = Json::array({d}); }},
    };
    for (const auto& [name, fault] : faults) {
        Json document = validDocument();
        fault(document);
        // A fresh document per case keeps one fault from hiding the next.
        EXPECT_TRUE(isFallback(loadDocument(document))) << name;
    }
    // Cut-off text, an empty file and a directory in place of a file end in the same fallback.
    EXPECT_TRUE(isFallback(loadText("{\"schemaVersion\": 1,")));
    EXPECT_TRUE(isFallback(loadText("")));
    EXPECT_TRUE(isFallback(TrainerParameterCatalog::load(directory.path())));
}

TEST_F(TrainerParameterCatalogTest, RulesAreBounded) {
    struct JadCase {
        std::int64_t cycle, cueLead, stagger;
        // Filled field by field rather than through make, so the bounding code does not supply its
        // own expected result.
        JadTrainerRules expected;
    };
    // A cycle is at least 2, a stagger at least 1, and the cue lead lies between 1 and the cycle
    // minus 1. The cycle is bounded first: for 1/5, the cycle becomes 2 and the lead then 1, where
    // the raw cycle would have left an upper limit of 0.
    const JadCase jadCases[] = {
        {1, 5, 0, {2, 1, 1, "v"}},
        {8, 0, -3, {8, 1, 1, "v"}},
        {20, 0, 2, {20, 1, 2, "v"}},
        {8, 8, 2, {8, 7, 2, "v"}},
    };
    for (const JadCase& c : jadCases) {
        TrainerParameterCatalog catalog;
        catalog.jad = {.attackCycleTicks = c.cycle,
                       .cueLeadTicks = c.cueLead,
                       .multiJadStaggerTicks = c.stagger,
                       .verification = "v"};
        EXPECT_EQ(catalog.jadRules(), c.expected) << c.cycle << "/" << c.cueLead;
        // Bounding twice changes nothing.
        EXPECT_EQ(JadTrainerRules::make(c.expected.attackCycleTicks, c.expected.cueLeadTicks,
                                        c.expected.multiJadStaggerTicks, "v"),
                  c.expected);
    }

    struct SolCase {
        std::int64_t spear, shield, grapple, grappleResponse, aoeResponse;
        SolTrainerRules expected;
    };
    // The area response must fit the shorter of the spear and shield cycles: with 3 and 10, a
    // response of 9 drops to 3 - 1 = 2. The grapple response has its own limit, so a cycle of 2
    // cuts 5 to 1. Responses of 0 rise to 1.
    const SolCase solCases[] = {
        {3, 10, 7, 3, 9, {3, 10, 7, 3, 2, "v"}},
        {7, 6, 2, 5, 3, {7, 6, 2, 1, 3, "v"}},
        {1, 6, 7, 0, 0, {2, 6, 7, 1, 1, "v"}},
    };
    for (const SolCase& c : solCases) {
        TrainerParameterCatalog catalog;
        catalog.sol = {.spearCycleTicks = c.spear,
                       .shieldCycleTicks = c.shield,
                       .grappleCycleTicks = c.grapple,
                       .grappleResponseTicks = c.grappleResponse,
                       .aoeResponseTicks = c.aoeResponse,
                       .verification = "v"};
        EXPECT_EQ(catalog.solRules(), c.expected) << c.spear << "/" << c.shield;
    }
}

TEST_F(TrainerParameterCatalogTest, EncodingRoundTrips) {
    const auto catalog = loadDocument(validDocument());
    // Without this stop, a failed load would leave the round trip testing the fallback instead of
    // the document.
    ASSERT_FALSE(isFallback(catalog));
    const std::string text = catalog.toJson().dump();
    // Unknown keys are ignored on reading and so are gone after encoding.
    EXPECT_EQ(text.find("extra"), std::string::npos);
    EXPECT_EQ(TrainerParameterCatalog::fromJson(json::parse(text)), catalog);
    const auto fallback = TrainerParameterCatalog::load(std::nullopt);
    // The built-in catalog must itself be a document that the strict decoder accepts.
    EXPECT_EQ(TrainerParameterCatalog::fromJson(json::parse(fallback.toJson().dump())), fallback);
}

TEST_F(TrainerParameterCatalogTest, BundledResourceDecodes) {
    const auto catalog = TrainerParameterCatalog::loadBundled();
    // A broken shipped file raises no error, it just yields the fallback, so this comparison is
    // what reveals it.
    EXPECT_FALSE(isFallback(catalog));
    EXPECT_EQ(catalog.tickMilliseconds, 600);
    // Equality means the shipped cycle already lies within bounds and is used unchanged.
    EXPECT_EQ(catalog.jadRules().attackCycleTicks, catalog.jad.attackCycleTicks);
}

}  // namespace
}  // namespace orvane
