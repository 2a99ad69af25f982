#include <gtest/gtest.h>

#include "features/dps/DpsProbe.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

// One item, a verified and an unverified monster, one spell: the probe reads
// the pack the way the application does and calculates against it.
TEST(DpsProbeContent, CalculatesAgainstAContentPack) {
    const testing::ContentPackFixture pack(R"(
        INSERT INTO item_stats (item_id, name, slot, amagic, mdmg_pct, speed_ticks, unverified)
            VALUES (12345, 'Test staff', 'weapon', 20, 5, 5, 0);
        INSERT INTO monster_stats (slug, name, hitpoints, defence_level, magic_level, dmagic, size, unverified)
            VALUES ('dummy', 'Dummy', 100, 1, 1, 0, 1, 0),
                   ('hidden', 'Hidden', 100, 1, 1, 0, 1, 1);
        INSERT INTO spell (slug, name, spellbook, base_max_hit, source_url, unverified)
            VALUES ('fire-surge', 'Fire Surge', 'standard', 24, 'https://example.test/surge', 0);
    )");
    const auto content = DpsProbe::loadContent(pack.open());
    ASSERT_EQ(content.items.size(), 1u);
    ASSERT_EQ(content.monsters.size(), 1u) << "unverified monsters stay out, as in the application";
    ASSERT_EQ(content.spells.size(), 1u);

    const Json report = json::parse(DpsProbe::run(
        R"({"monster": "dummy", "magic": 99, "style": "magic", "stance": "autocast",
            "equipment": {"weapon": 12345}, "spell": "fire-surge"})",
        content));
    // floor(24 × 1.05) = 25; the attack roll (99 + 9) × 84 far exceeds the defence roll 10 × 64.
    EXPECT_EQ(report.at("max_hit"), 25);
    EXPECT_NEAR(report.at("accuracy").get<double>(), 1.0 - 642.0 / (2.0 * (108 * 84 + 1)), 1e-12);
    EXPECT_DOUBLE_EQ(report.at("attack_interval_seconds").get<double>(), 3.0);
}

}  // namespace
}  // namespace orvane
