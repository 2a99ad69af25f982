/*
 * Fills a content pack with three attribution rows and checks how the query returns them: sorted
 * by data set name, with blank text read as absent.
 */
#include <gtest/gtest.h>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

TEST(SourceAttributionQuery, ListsEachDataSetByNameWithEmptyDateAndNoteAbsent) {
    testing::ContentPackFixture pack(
        "INSERT INTO source_attribution VALUES ('quest', 'OSRS Wiki', 'CC BY-NC-SA 3.0', '2026-06-19', '');"
        "INSERT INTO source_attribution VALUES ('ge_tax', 'flipping-copilot', 'BSD-2-Clause', '', 'constants');"
        "INSERT INTO source_attribution VALUES ('boss', 'wise-old-man', 'MIT', NULL, NULL);");
    const auto sources = pack.open().fetchSourceAttributions();
    ASSERT_EQ(sources.size(), 3u);
    // Inserted as quest, ge_tax, boss, so insertion order cannot pass. An empty string and NULL
    // both have to come back as nullopt.
    EXPECT_EQ(sources[0], (SourceAttribution{"boss", "wise-old-man", "MIT", std::nullopt, std::nullopt}));
    EXPECT_EQ(sources[1], (SourceAttribution{"ge_tax", "flipping-copilot", "BSD-2-Clause", std::nullopt, "constants"}));
    EXPECT_EQ(sources[2], (SourceAttribution{"quest", "OSRS Wiki", "CC BY-NC-SA 3.0", "2026-06-19", std::nullopt}));
}

}  // namespace
}  // namespace orvane
