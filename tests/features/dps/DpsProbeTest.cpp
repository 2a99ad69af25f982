/*
 * Tests the JSON front end of the DPS engine in its stages. DpsProbeRequest::parse turns text into
 * a typed request, run resolves the monster, items and spell against the content and reports the
 * engine's figures, and runLine wraps that for batches. Parse and run signal trouble by throwing
 * DpsProbeError with a kind, whereas runLine puts the message into its JSON answer. Content is
 * built by hand in smallContent, so no database is needed here.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsFixtures.h"
#include "features/dps/DpsProbe.h"
#include "features/dps/DpsProbeError.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {
namespace {

DpsProbe::Content smallContent() {
    auto whip = testing::dpsItem(DpsEquipmentSlot::weapon, std::nullopt, "Abyssal whip", 4);
    whip.itemID = 4151;
    whip.bonuses.attack.slash = 82;
    whip.bonuses.strength = 82;
    auto vorkath = testing::dpsTarget(214, 108, R"(["dragon","undead"])");
    vorkath.slug = "vorkath-post-quest";
    vorkath.name = "Vorkath";
    vorkath.hitpoints = 750;
    // Both entries share the name Vorkath and differ in slug. The copy is put first in the list,
    // so a lookup by name has to land on it.
    auto earlier = vorkath;
    earlier.slug = "vorkath-dragon-slayer-ii";
    return {{whip}, {earlier, vorkath}, {{"fire-surge", "Fire Surge", "standard", 24, "u", std::nullopt, false}}};
}

TEST(DpsProbe, RequestReadsDefaultsAndClampsLevels) {
    const auto request = DpsProbeRequest::parse(
        R"({"monster": "Vorkath", "attack": 150, "strength": -4, "equipment": {"weapon": 4151},
            "style": "crush", "potion": "superCombat", "prayer": "piety", "on_slayer_task": true})");
    // Levels are clamped to 1 through 99 and not rejected: 150 becomes 99 and -4 becomes 1. A
    // level that is left out, such as ranged, counts as 99.
    EXPECT_EQ(request.attack, 99);
    EXPECT_EQ(request.strength, 1);
    EXPECT_EQ(request.ranged, 99);
    EXPECT_EQ(request.style, DpsCombatStyle::crush);
    EXPECT_EQ(request.stance, DpsStance::accurate);
    EXPECT_EQ(request.potion, DpsPotionPreset::superCombat);
    EXPECT_EQ(request.prayer, DpsPrayerPreset::piety);
    EXPECT_TRUE(request.onSlayerTask);
    EXPECT_EQ(request.equipment, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::weapon, 4151}}));
}

TEST(DpsProbe, RequestErrors) {
    // Among these are a missing monster, a number too large for 64 bits, a style in the wrong
    // case, an unknown slot name and an item id given as text. Unlike an out-of-range level, none
    // of them is corrected.
    const char* invalid[] = {
        "",
        "[]",
        R"({"attack": 99})",
        R"({"monster": 5})",
        R"({"monster": "x", "attack": 99999999999999999999})",
        R"({"monster": "x", "style": "Slash"})",
        R"({"monster": "x", "equipment": {"feet": 1}})",
        R"({"monster": "x", "equipment": {"weapon": "4151"}})",
        R"({"monster": "x", "prayer": "rigor"})",
    };
    for (const char* text : invalid) {
        try {
            DpsProbeRequest::parse(text);
            // Reached only when parse accepts the text; without this line such a case would pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const DpsProbeError& error) {
            EXPECT_EQ(error.kind(), DpsProbeError::Kind::invalidRequest) << text;
        }
    }
}

TEST(DpsProbe, ResolvesAgainstTheContent) {
    const auto content = smallContent();
    // A name matches in any case and yields the first entry that has it, while a slug reaches the
    // second one. No match gives nullptr here, and run turns that into unknownMonster.
    EXPECT_EQ(DpsProbe::findMonster("VORKATH", content.monsters)->slug, "vorkath-dragon-slayer-ii");
    EXPECT_EQ(DpsProbe::findMonster("vorkath-post-quest", content.monsters)->slug, "vorkath-post-quest");
    EXPECT_EQ(DpsProbe::findMonster("Zulrah", content.monsters), nullptr);

    struct Case {
        const char* request;
        DpsProbeError::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {R"({"monster": "Zulrah"})", DpsProbeError::Kind::unknownMonster, "No monster stats for \"Zulrah\""},
        {R"({"monster": "Vorkath", "equipment": {"ring": 1}})", DpsProbeError::Kind::unknownItem,
         "No item stats for item 1 in slot ring"},
        {R"({"monster": "Vorkath", "spell": "wind-wave"})", DpsProbeError::Kind::unknownSpell,
         "No spell with slug \"wind-wave\""},
    };
    for (const auto& c : cases) {
        try {
            DpsProbe::run(c.request, content);
            ADD_FAILURE() << c.request;
        } catch (const DpsProbeError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.request;
            // Compares the characters; EXPECT_EQ would compare two pointers.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Whip on slash/accurate, 99 attack and strength, super combat and piety:
// effective attack floor(1.2 × 118) + 3 + 8 = 152, roll 152 × 146 = 22192;
// effective strength floor(1.23 × 118) + 8 = 153, max floor(153 × 146 / 640 + 0.5) = 35;
// defence roll (214 + 9) × (108 + 64) = 38356.
TEST(DpsProbe, ReportsTheEngineFigures) {
    const Json report = json::parse(DpsProbe::run(
        R"({"monster": "vorkath-post-quest", "equipment": {"weapon": 4151}, "potion": "superCombat",
            "prayer": "piety"})",
        smallContent()));
    EXPECT_EQ(report.at("monster"), "vorkath-post-quest");
    EXPECT_EQ(report.at("max_hit"), 35);
    // The attack roll is the lower one here, so the chance is attack / (2 × (defence + 1)), about
    // 0.289. With an average accurate hit of about 17.53 every 2.4 seconds, that gives roughly
    // 2.11 DPS.
    EXPECT_NEAR(report.at("accuracy").get<double>(), 22192.0 / (2.0 * 38357.0), 1e-12);
    // An accurate roll of 0 deals 1: the average accurate hit is (1 + 1 + 2 + ... + 35) / 36.
    EXPECT_NEAR(report.at("dps").get<double>(), 22192.0 / (2.0 * 38357.0) * 631.0 / 36.0 / 2.4, 1e-12);
    EXPECT_GT(report.at("ttk_seconds").get<double>(), 0);
    EXPECT_TRUE(report.at("not_modeled").empty());
}

// A batch answers each line on one line, a bad request with its error, and goes on.
TEST(DpsProbe, BatchLinesAnswerOnOneLineEach) {
    const auto content = smallContent();
    const std::string good = DpsProbe::runLine(R"({"monster": "Vorkath", "equipment": {"weapon": 4151}})", content);
    EXPECT_EQ(good.find('\n'), std::string::npos);
    EXPECT_EQ(json::parse(good).at("monster"), "vorkath-dragon-slayer-ii");
    // The key is present with a null value when damage is possible; at() would throw if it were
    // absent.
    EXPECT_TRUE(json::parse(good).at("zero_damage_reason").is_null());
    EXPECT_EQ(json::parse(DpsProbe::runLine(R"({"monster": "Zulrah"})", content)).at("error"),
              "No monster stats for \"Zulrah\"");
    // Text that is not JSON also comes back as an answer with an error key, so the exception does
    // not end a batch. Only the key is checked, not the wording.
    EXPECT_TRUE(json::parse(DpsProbe::runLine("not json", content)).contains("error"));
}

}  // namespace
}  // namespace orvane
