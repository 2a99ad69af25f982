/*
 * Checks the path from typed text to displayed text for an XP goal. The form turns loose field
 * contents into a skill, a current XP and a target, can prefill them from a hiscore snapshot, and
 * passes them on to rank training methods. A ranked row is then turned into display strings by the
 * panel text, which handles absent values and decides which addresses may open. The form is
 * mutable, so within a test the order of assignments and calls matters.
 */
#include <gtest/gtest.h>

#include "features/hiscores/TrainingMethodPanelText.h"
#include "features/hiscores/XPToTargetForm.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

// Level 50 has no row here, which one case below relies on.
const std::vector<XPTableEntry> xpFormTable{{1, 0}, {99, 13'034'431}, {126, 188'884'740}};

// Attack appears twice, and both the prefill and the level map are expected to give the first
// row's values, 2,000,000 XP and level 80, instead of the later zero row overwriting them.
HiscoreSnapshot xpFormSnapshot() {
    HiscoreSnapshot snapshot;
    snapshot.id = "s1";
    snapshot.skills = {{"Attack", std::nullopt, 80, 2'000'000},
                       {"Attack", std::nullopt, 1, 0},
                       {"Strength", std::nullopt, 90, 5'346'332}};
    return snapshot;
}

// With methods present, the menu is built from their distinct skills in byte order. Exact
// duplicates collapse, but "Mining" and "mining" both stay, the capital one first.
TEST(XPTargetForm, SkillsComeFromTheMethodsOrTheFixedEight) {
    EXPECT_EQ(XPToTargetForm::skillsOffered({}),
              (std::vector<std::string>{"Attack", "Strength", "Ranged", "Magic", "Prayer", "Herblore", "Mining",
                                        "Woodcutting"}));
    std::vector<GameTrainingMethod> methods(4);
    methods[0].skill = "mining";
    methods[1].skill = "Attack";
    methods[2].skill = "Mining";
    methods[3].skill = "Attack";
    EXPECT_EQ(XPToTargetForm::skillsOffered(methods), (std::vector<std::string>{"Attack", "Mining", "mining"}));
}

// Field text is parsed leniently: grouping commas are accepted, empty XP counts as 0 and an empty
// level as 99, and levels are clamped to 1 through 126. The flag picks which target field counts,
// so "1,000" with the flag off gives 1,000 - 100 = 900 and ignores level 99. A level without a
// table row leaves 0 remaining, and a number too long for int64 is held at 200,000,000.
TEST(XPTargetForm, TargetAndRemainingFollowTheFields) {
    struct Case {
        const char* what;
        std::string current;
        std::string level;
        std::string targetXP;
        bool useLevel;
        std::int64_t remaining;
    };
    const Case cases[] = {
        {"level 99", "11047981", "99", "", true, 1'986'450},
        {"grouped current", "11,047,981", "99", "", true, 1'986'450},
        {"empty level reads 99", "0", "", "", true, 13'034'431},
        {"level 0 reads 1", "0", "0", "", true, 0},
        {"level 130 reads 126", "0", "130", "", true, 188'884'740},
        {"level the table lacks", "0", "50", "", true, 0},
        {"above the target", "20000000", "99", "", true, 0},
        {"typed target", "100", "99", "1,000", false, 900},
        {"empty target", "100", "99", "", false, 0},
        {"nineteen digits", "", "99", "99999999999999999999", false, 200'000'000},
    };
    for (const auto& c : cases) {
        // A fresh form per case keeps one case's fields from leaking into the next.
        XPToTargetForm form;
        form.currentXPText = c.current;
        form.targetLevelText = c.level;
        form.targetXPText = c.targetXP;
        form.useTargetLevel = c.useLevel;
        EXPECT_EQ(form.xpRemaining(xpFormTable), c.remaining) << c.what;
    }
    XPToTargetForm form;
    // Only the current XP is set, so this also shows that an untouched form aims at level 99:
    // 13,034,431 - 11,047,981 = 1,986,450.
    form.currentXPText = "11047981";
    EXPECT_EQ(form.remainingText(xpFormTable, LocalizedFormatter("en_US")), "1,986,450 XP remaining");
}

// The return value tells whether a matching skill was found. On false the fields stay as they
// were, even an empty level.
TEST(XPTargetForm, PrefillTakesTheSkillIgnoringCaseAndKeepsATypedLevel) {
    XPToTargetForm form;
    form.targetLevelText = "";
    EXPECT_FALSE(form.prefillFromHiscores(std::nullopt));
    EXPECT_EQ(form.targetLevelText, "");
    // Lower-case "attack" finds the snapshot's "Attack". The empty level is filled with 99 here
    // because the form is still in target-level mode.
    form.selectedSkill = "attack";
    EXPECT_TRUE(form.prefillFromHiscores(xpFormSnapshot()));
    EXPECT_EQ(form.currentXPText, "2000000");
    EXPECT_EQ(form.targetLevelText, "99");

    form.targetLevelText = "80";
    // The snapshot has no Mining row, so the XP from the earlier Attack prefill must survive.
    form.selectedSkill = "Mining";
    EXPECT_FALSE(form.prefillFromHiscores(xpFormSnapshot()));
    EXPECT_EQ(form.currentXPText, "2000000");
    form.selectedSkill = "Strength";
    // In target-XP mode the level field is not in use, so the prefill updates the current XP and
    // leaves the empty level alone.
    form.useTargetLevel = false;
    form.targetLevelText = "";
    EXPECT_TRUE(form.prefillFromHiscores(xpFormSnapshot()));
    EXPECT_EQ(form.currentXPText, "5346332");
    EXPECT_EQ(form.targetLevelText, "");

    // Keys keep the snapshot's spelling, and a missing snapshot gives no map at all, which differs
    // from an empty one.
    const auto levels = XPToTargetForm::skillLevels(xpFormSnapshot());
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->at("Attack"), 80);
    EXPECT_FALSE(XPToTargetForm::skillLevels(std::nullopt));
}

// Two causes are told apart: no methods whatsoever points to the content pack, while methods with
// an empty ranking names the selected skill. A ranking with rows gives no empty state.
TEST(XPTargetForm, EmptyStatesNameTheCause) {
    XPToTargetForm form;
    EXPECT_EQ(form.emptyState({}, {}),
              (XPToTargetEmptyState{"No training methods yet",
                                    "Rebuild the content pack to load curated training_method rows."}));
    std::vector<GameTrainingMethod> methods(1);
    methods[0].skill = "Mining";
    EXPECT_EQ(form.emptyState(methods, {})->title, "No methods for Attack");
    const auto ranked = form.ranked(methods, xpFormTable, std::nullopt, {}, {});
    EXPECT_TRUE(ranked.empty());
    // Selection and method differ only in case, so the ranking has a row and nothing is reported.
    form.selectedSkill = "mining";
    EXPECT_FALSE(form.emptyState(methods, form.ranked(methods, xpFormTable, std::nullopt, {}, {})));
}

// A pack that trains no Attack must not open the screen on Attack, which the
// menu then cannot offer; a skill the menu offers is kept.
TEST(XPTargetForm, OpensOnASkillTheMenuOffers) {
    std::vector<GameTrainingMethod> methods(2);
    methods[0].skill = "Mining";
    methods[1].skill = "Fishing";
    XPToTargetForm form;
    // True means the selection was changed. Fishing wins although Mining comes first in the pack,
    // because the first entry of the sorted menu is taken.
    EXPECT_TRUE(form.settleOnOfferedSkill(methods));
    EXPECT_EQ(form.selectedSkill, "Fishing");
    EXPECT_FALSE(form.emptyState(methods, form.ranked(methods, xpFormTable, std::nullopt, {}, {})));
    form.selectedSkill = "Mining";
    EXPECT_FALSE(form.settleOnOfferedSkill(methods));
    EXPECT_EQ(form.selectedSkill, "Mining");

    methods[1].skill = "Attack";
    XPToTargetForm withAttack;
    EXPECT_FALSE(withAttack.settleOnOfferedSkill(methods));
    EXPECT_EQ(withAttack.selectedSkill, "Attack");
    // Without methods the eight fixed skills are offered, Attack among them.
    XPToTargetForm bare;
    EXPECT_FALSE(bare.settleOnOfferedSkill({}));
    EXPECT_EQ(bare.selectedSkill, "Attack");
}

// Rows are filled by hand, so this covers wording only and no ranking runs.
TEST(TrainingMethodPanelText, SaysRateHoursCostAndEligibility) {
    const LocalizedFormatter formatter("en_US");
    RankedTrainingMethod row;
    row.method.name = "Sand crabs";
    row.method.xpHrLow = 45'000;
    row.method.xpHrHigh = 60'000;
    row.method.wikiURL = "https://oldschool.runescape.wiki/w/Sand_Crab";
    // These are 1,986,450 XP divided by 60,000 and by 45,000, so the low hours go with the high
    // rate. The text rounds them to one decimal.
    row.hoursLow = 33.1075;
    row.hoursHigh = 44.1433;
    row.gpCostLow = 1'986'450;
    row.eligibility = EligibilityState::eligible();
    auto text = TrainingMethodPanelText::make(row, formatter);
    EXPECT_EQ(text.rate, "45,000\u201360,000 XP/hr");
    EXPECT_EQ(text.hours, "~33.1\u201344.1 hours");
    EXPECT_EQ(text.gpCost, "GP cost \u2248 1,986,450 (from gp/xp)");
    EXPECT_EQ(text.eligibility, "Eligible");
    EXPECT_TRUE(text.isEligible);
    EXPECT_FALSE(text.showsUnverified);

    // Losing one bound drops the whole hours text, although the low value is still set. A missing
    // cost, in contrast, is replaced by a sentence.
    row.hoursHigh.reset();
    row.gpCostLow.reset();
    row.method.isUnverified = true;
    row.eligibility = EligibilityState::missing({"Attack 70 (have 60)", "Quest: waterfall-quest"});
    text = TrainingMethodPanelText::make(row, formatter);
    EXPECT_FALSE(text.hours);
    EXPECT_EQ(text.gpCost, "GP cost: not curated for this method");
    EXPECT_EQ(text.eligibility, "Missing: Attack 70 (have 60), Quest: waterfall-quest");
    EXPECT_TRUE(text.showsUnverified);
    row.eligibility = EligibilityState::unknown();
    EXPECT_EQ(TrainingMethodPanelText::make(row, formatter).eligibility,
              "Eligibility unknown \u2014 sync hiscores / quests");
}

TEST(TrainingMethodPanelText, OnlyWebAddressesOpen) {
    const std::pair<const char*, bool> cases[] = {
        {"https://oldschool.runescape.wiki/w/Sand_Crab", true},
        {"HTTP://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"steam://run/1", false},
    };
    for (const auto& [address, opens] : cases) {
        EXPECT_EQ(TrainingMethodPanelText::opensExternally(address), opens) << address;
    }
}

}  // namespace
}  // namespace orvane
