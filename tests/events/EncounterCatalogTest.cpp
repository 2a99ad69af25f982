/*
 * Checks how encounter definitions are decoded from JSON, looked up by region and written back.
 * Small catalogues are assembled from text by two helpers, so one part can be broken at a time.
 * Faulty input gives an empty catalogue instead of an error, and the bundled resource is checked
 * against known regions.
 */
#include "events/EncounterCatalog.h"
#include "foundation/Json.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The region list is raw JSON, which lets a test pass a malformed one. The extra text must end in
// a comma because the sections follow it; passing "" leaves out "verification".
std::string encounter(const char* slug, const char* regionIds, const char* extra = R"("verification":"v",)") {
    return std::string(R"({"slug":")") + slug + R"(","title":"T","regionIds":)" + regionIds + R"(,"maxWave":3,)" +
           extra + R"("sections":[{"label":"All","from_wave":1,"to_wave":3}]})";
}

std::string catalog(const std::string& encounters) { return R"({"encounters":[)" + encounters + "]}"; }

TEST(EncounterCatalog, DecodesTheResourceFormat) {
    const auto decoded = EncounterCatalog::decode(catalog(encounter("a", "[100, 7]") + "," + encounter("b", "[100]")));
    ASSERT_EQ(decoded.encounters.size(), 2u);
    EXPECT_EQ(decoded.encounters[0],
              (EncounterDefinition{"a", "T", {100, 7}, 3, "v", {EncounterWaveSection{"All", 1, 3}}}));
    // Region 100 belongs to both encounters, and the first in the list wins.
    EXPECT_EQ(decoded.encounter(100)->slug, "a");
    EXPECT_EQ(decoded.encounter(7)->slug, "a");
    EXPECT_EQ(decoded.encounter(8), std::nullopt);
    EXPECT_EQ(decoded.sectionsBySlug().at("b"), decoded.encounters[1].sections);
    EXPECT_EQ(EncounterCatalog::decode(Json(decoded).dump()), decoded);
}

TEST(EncounterCatalog, AnyFaultEmptiesTheWholeCatalogue) {
    // One bad entry discards its valid neighbours as well. Region ids are not converted: neither
    // "1" as text nor 1.5 is accepted.
    const std::string faults[] = {
        catalog(encounter("a", "[1]") + "," + encounter("b", "[2]", "")),  // lacks "verification"
        catalog(encounter("a", "[1]") + "," + encounter("a", "[2]")),      // slug twice
        catalog(encounter("a", R"(["1"])")),
        catalog(encounter("a", "[1.5]")),
        std::string("[").append(encounter("a", "[1]")).append("]"),
        R"({"encounters":{}})",
        "{}",
        "{",
    };
    for (const auto& text : faults) {
        EXPECT_TRUE(EncounterCatalog::decode(text).encounters.empty()) << text;
    }
    // A valid empty list looks the same to the caller as a fault, and a file that cannot be opened
    // does not throw.
    EXPECT_TRUE(EncounterCatalog::decode(R"({"encounters":[]})").encounters.empty());
    EXPECT_TRUE(EncounterCatalog::load("/nonexistent/encounters.json").encounters.empty());
}

TEST(EncounterCatalog, BundledCatalogueKnowsTheWaveEncounters) {
    const auto& bundled = EncounterCatalog::bundled();
    const std::pair<const char*, std::int64_t> regions[] = {
        {"inferno", 9043}, {"fortis-colosseum", 7216}, {"tzhaar-fight-cave", 9551}};
    for (const auto& [slug, region] : regions) {
        const auto found = bundled.encounter(region);
        ASSERT_TRUE(found) << slug;
        EXPECT_EQ(found->slug, slug);
        ASSERT_FALSE(found->sections.empty()) << slug;
        // The sections must run up to the final wave, so changing maxWave in the resource means
        // changing the last section too.
        EXPECT_EQ(found->sections.back().toWave, found->maxWave) << slug;
    }
    // Repeated calls return the same object, not a fresh copy.
    EXPECT_EQ(&EncounterCatalog::bundled(), &bundled);
}

}  // namespace
}  // namespace orvane
