/*
 * Checks the ordered chain of gear rules that turn a starting attack roll and maximum hit into
 * final figures. The main table walks each case through the whole pipeline the way a calculation
 * would: ask a rule whether it applies, let it change a shared ModifierState, and record its id.
 * Other tests call single rules directly, pin the order of the chain, and check the twisted bow
 * and powered staff formulas on their own. Rules read the input and write to the state, so each
 * rule sees what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/GearModifiers.h"
#include "features/dps/modifiers/PoweredStaffModifier.h"
#include "features/dps/modifiers/TwistedBowModifier.h"

namespace orvane {
namespace {

using testing::dpsItem;
using testing::dpsTarget;
using Slot = DpsEquipmentSlot;
using Strings = std::vector<std::string>;

// One equipped item as a case describes it; flags is a JSON array written as text, which is handed
// on to dpsItem unparsed.
struct Worn {
    Slot slot;
    const char* flags;
};

// One row of the rules table. The members up to startMax describe the situation and the rest are
// the expected results. Rows are initialised by position, so a new member in the middle would
// shift the values after it. Tests that need only an input leave the expectations zero or empty.
struct RuleCase {
    const char* name;
    DpsCombatStyle style;
    std::vector<Worn> worn;
    // nullptr stands for a target with no attribute data, which inputFor turns into nullopt.
    const char* attributes;
    bool onTask;
    // Unknown and zero are different cases for the scythe: nullopt leaves the shown maximum unset
    // and notes the size as unknown, while 0 shows a single hit of 40 and notes the size as
    // invalid.
    std::optional<std::int64_t> targetSize;
    std::optional<std::int64_t> targetMagic;
    // Mostly 40, with 41 and 51 used where rounding should show: half of 41 is 20, and a quarter
    // is 10.
    std::int64_t startMax;
    Strings applied;
    // The roll after the whole chain, starting from 10000. For the black mask on task that is
    // 10000 × 7/6 = 11666.67, rounded down to 11666.
    std::int64_t attackRoll;
    // For a weapon that hits several times this is the total of one attack. The scythe with 40
    // gives 40 + 20 = 60 against size 2 and 40 + 20 + 10 = 70 against size 3, and size 5 adds no
    // further hit.
    std::int64_t maxHit;
    // Set by rules whose shown maximum is not simply maxHit, and otherwise nullopt. The scythe
    // shows its largest single hit, 40 out of a total of 70, while the fang shows the top of its
    // band: 40 less ⌊120/20⌋ = 6, so 34.
    std::optional<std::int64_t> displayMaxHit;
    Strings notes;
};

// Finds a rule by id and hands back a reference to the one held in the pipeline. An unknown id
// throws, so a renamed rule fails the test loudly instead of leaving it with nothing to check.
const GearModifier& rule(const std::string& id) {
    for (const auto& each : GearModifiers::pipeline()) {
        if (each->id() == id) {
            return *each;
        }
    }
    throw std::out_of_range(id);
}

// Turns the first half of a row into engine input. The start and expected figures are not used
// here; the caller puts those into the state.
DpsInput inputFor(const RuleCase& c) {
    DpsInput input;
    input.style = c.style;
    for (const auto& worn : c.worn) {
        // Keyed by slot, so a second item for the same slot would replace the first one.
        input.equipment[worn.slot] = dpsItem(worn.slot, worn.flags);
    }
    // The defence level of 100 and bonus of 50 are the same for all rows; the fang test depends on
    // them for its defence roll.
    input.target = dpsTarget(100, 50, c.attributes ? std::optional<std::string>(c.attributes) : std::nullopt);
    // Size and magic level are assigned even when they are nullopt, so that a value set by the
    // fixture cannot stand in for an unknown one.
    input.target.size = c.targetSize;
    input.target.magicLevel = c.targetMagic;
    input.onSlayerTask = c.onTask;
    return input;
}

// Every expected figure below is floor(factor × figure) worked by hand from a
// start of attack roll 10000 and the case's maximum hit.
TEST(GearModifiers, RulesInPipelineOrder) {
    const auto M = DpsCombatStyle::slash;
    const auto R = DpsCombatStyle::ranged;
    const auto G = DpsCombatStyle::magic;
    // Products are rounded down at each step, not once at the end. The obsidian row goes from 40
    // to 44 by 11/10, then by 6/5 to 52.8 and so 52, while its roll stops at 11000 because the
    // necklace adds damage only. The twisted bow row is 10000 × 140/100 = 14000 and 40 × 215/100 =
    // 86.
    const RuleCase cases[] = {
        // For magic the salve's percent joins the rolls' basis, not a later step.
        {"salve (ei) wins over slayer helm (i)",
         G,
         {{Slot::amulet, R"(["salve_ei"])"}, {Slot::head, R"(["slayer_helm_i"])"}},
         R"(["undead"])",
         true,
         1,
         100,
         40,
         {"salve"},
         10000,
         40,
         std::nullopt,
         {}},
        {"salve without a ranged bonus leaves the imbued helm",
         R,
         {{Slot::amulet, R"(["salve"])"}, {Slot::head, R"(["Slayer_Helm_I"])"}},
         R"(["undead"])",
         true,
         1,
         100,
         40,
         {"slayer_helm"},
         11500,
         46,
         std::nullopt,
         {}},
        {"imbued slayer helm with magic",
         G,
         {{Slot::head, R"(["slayer_helm_i"])"}},
         nullptr,
         true,
         1,
         100,
         40,
         {"slayer_helm"},
         11500,
         46,
         std::nullopt,
         {}},
        {"plain slayer helm with magic",
         G,
         {{Slot::head, R"(["slayer_helm"])"}},
         nullptr,
         true,
         1,
         100,
         40,
         {},
         10000,
         40,
         std::nullopt,
         {}},
        {"plain slayer helm melee on task",
         M,
         {{Slot::head, R"(["black_mask"])"}},
         nullptr,
         true,
         1,
         100,
         40,
         {"slayer_helm"},
         11666,
         46,
         std::nullopt,
         {}},
        {"slayer helm off task",
         M,
         {{Slot::head, R"(["slayer_helm"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {},
         10000,
         40,
         std::nullopt,
         {}},
        // Void scales effective levels before the rolls (see BasisRules), so the rolls stay.
        {"void elite ranged",
         R,
         {{Slot::body, R"(["void_range","void_elite"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"void"},
         10000,
         40,
         std::nullopt,
         {}},
        {"void magic, not elite",
         G,
         {{Slot::body, R"(["void_magic"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"void"},
         10000,
         40,
         std::nullopt,
         {}},
        {"void elite magic",
         G,
         {{Slot::body, R"(["void_magic","void_elite"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"void"},
         10000,
         40,
         std::nullopt,
         {}},
        {"void pieces resolve melee by the helmet",
         M,
         {{Slot::head, R"(["void_piece:melee"])"},
          {Slot::body, R"(["void_top"])"},
          {Slot::legs, R"(["void_robe"])"},
          {Slot::gloves, R"(["void_gloves"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"void"},
         10000,
         40,
         std::nullopt,
         {}},
        {"void pieces without gloves",
         M,
         {{Slot::head, R"(["void_piece:melee"])"}, {Slot::body, R"(["void_top"])"}, {Slot::legs, R"(["void_robe"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {},
         10000,
         40,
         std::nullopt,
         {}},
        {"void then salve (e), in that order",
         M,
         {{Slot::body, R"(["void_melee"])"}, {Slot::amulet, R"(["salve_e"])"}},
         R"(["undead"])",
         false,
         1,
         100,
         40,
         {"void", "salve"},
         12000,
         48,
         std::nullopt,
         {}},
        {"dragon hunter lance",
         M,
         {{Slot::weapon, R"(["dragonbane_lance"])"}},
         R"(["dragon"])",
         false,
         1,
         100,
         40,
         {"dragonbane"},
         12000,
         48,
         std::nullopt,
         {}},
        {"dragon hunter crossbow",
         R,
         {{Slot::weapon, R"(["dragonbane_crossbow"])"}},
         R"(["Dragon"])",
         false,
         1,
         100,
         40,
         {"dragonbane"},
         13000,
         50,
         std::nullopt,
         {}},
        {"arclight against a demon",
         M,
         {{Slot::weapon, R"(["arclight"])"}},
         R"(["demon"])",
         false,
         1,
         100,
         40,
         {"demonbane"},
         17000,
         68,
         std::nullopt,
         {}},
        {"obsidian set and weapon with berserker necklace",
         M,
         {{Slot::head, R"(["set_obsidian"])"},
          {Slot::body, R"(["set_obsidian"])"},
          {Slot::legs, R"(["set_obsidian"])"},
          {Slot::weapon, R"(["obsidian_weapon","obsidian_melee_weapon"])"},
          {Slot::amulet, R"(["berserker_necklace"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"obsidian", "berserker_necklace"},
         11000,
         52,
         std::nullopt,
         {}},
        {"twisted bow against magic 250",
         R,
         {{Slot::weapon, R"(["tbow"])"}},
         nullptr,
         false,
         1,
         250,
         40,
         {"tbow"},
         14000,
         86,
         std::nullopt,
         {}},
        {"crystal bow with the full set",
         R,
         {{Slot::weapon, R"(["crystal_bow"])"},
          {Slot::head, R"(["crystal_helm"])"},
          {Slot::body, R"(["crystal_body"])"},
          {Slot::legs, R"(["crystal_legs"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"crystal_bow"},
         13000,
         46,
         std::nullopt,
         {}},
        {"crystal bow with the helm only",
         R,
         {{Slot::weapon, R"(["crystal_bow"])"}, {Slot::head, R"(["crystal_helm"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"crystal_bow"},
         10500,
         41,
         std::nullopt,
         {}},
        {"crystal armour without the bow",
         R,
         {{Slot::head, R"(["crystal_helm"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {},
         10000,
         40,
         std::nullopt,
         {}},
        {"twisted bow, target magic unknown",
         R,
         {{Slot::weapon, R"(["tbow"])"}},
         nullptr,
         false,
         1,
         std::nullopt,
         40,
         {"tbow"},
         10000,
         40,
         std::nullopt,
         {"twisted bow: target magic level unknown"}},
        {"fang band of 40",
         M,
         {{Slot::weapon, R"(["fang"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"fang"},
         10000,
         40,
         34,
         {}},
        // The band's top is the maximum less its bottom ⌊3M/20⌋.
        {"fang band of 41",
         M,
         {{Slot::weapon, R"(["fang"])"}},
         nullptr,
         false,
         1,
         100,
         41,
         {"fang"},
         10000,
         41,
         35,
         {}},
        {"scythe, size 1",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         1,
         100,
         40,
         {"scythe"},
         10000,
         40,
         40,
         {}},
        {"scythe, size 2",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         2,
         100,
         40,
         {"scythe"},
         10000,
         60,
         40,
         {}},
        {"scythe, size 3",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         3,
         100,
         40,
         {"scythe"},
         10000,
         70,
         40,
         {}},
        {"scythe, size 5 with 41",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         5,
         100,
         41,
         {"scythe"},
         10000,
         71,
         41,
         {}},
        {"scythe, size unknown",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         std::nullopt,
         100,
         40,
         {"scythe"},
         10000,
         40,
         std::nullopt,
         {"scythe multi-hit: target size unknown"}},
        {"scythe, size 0",
         M,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         0,
         100,
         40,
         {"scythe"},
         10000,
         40,
         40,
         {"scythe multi-hit: invalid target size"}},
        {"scythe with a ranged style",
         R,
         {{Slot::weapon, R"(["scythe"])"}},
         nullptr,
         false,
         3,
         100,
         40,
         {},
         10000,
         40,
         std::nullopt,
         {}},
        // ⌊51 × 133/100⌋ = 67; the 1-in-51 triple hit shows 201. Only the partisan of breaching is more accurate.
        {"keris against a kalphite",
         M,
         {{Slot::weapon, R"(["keris"])"}},
         R"(["kalphite"])",
         false,
         1,
         100,
         51,
         {"keris"},
         10000,
         67,
         201,
         {}},
        {"keris partisan of breaching",
         M,
         {{Slot::weapon, R"(["keris","keris_breaching"])"}},
         R"(["kalphite"])",
         false,
         1,
         100,
         51,
         {"keris"},
         13300,
         67,
         201,
         {}},
        {"keris against anything else",
         M,
         {{Slot::weapon, R"(["keris"])"}},
         R"(["undead"])",
         false,
         1,
         100,
         51,
         {},
         10000,
         51,
         std::nullopt,
         {}},
    };
    for (const auto& c : cases) {
        const DpsInput input = inputFor(c);
        ModifierState state;
        // The running figure and its base start equal, as they would before any rule has run, so a
        // rule may read either one.
        state.attackRoll = state.baseAttackRoll = 10000;
        state.maxHit = state.baseMaxHit = c.startMax;
        for (const auto& each : GearModifiers::pipeline()) {
            // Asked again for every rule, because a case may wear items for several and only some
            // may count: the salve takes the place of the slayer helm, yet void and salve both
            // apply.
            if (each->applies(input)) {
                each->transform(state, input);
                // The loop records the id, not transform. If a rule added its own id as well, the
                // exact comparison below would find it twice.
                state.appliedModifierIDs.push_back(each->id());
            }
        }
        EXPECT_EQ(state.appliedModifierIDs, c.applied) << c.name;
        // A rule can be listed and still leave the figures unchanged: the void rows keep 10000 and
        // 40 because the scaling has its place earlier, on the effective levels.
        EXPECT_EQ(state.attackRoll, c.attackRoll) << c.name;
        EXPECT_EQ(state.maxHit, c.maxHit) << c.name;
        EXPECT_EQ(state.displayMaxHit, c.displayMaxHit) << c.name;
        // An empty list is checked too, so a rule that adds a needless note fails the case.
        EXPECT_EQ(state.notModeled, c.notes) << c.name;
    }
}

TEST(GearModifiers, PipelineOrderIsFixed) {
    // Rounding makes the order part of the result: a maximum of 9 taken by 11/10 and then 6/5
    // gives 9 and then 10, but the other way round 10 and then 11. The comparison is exact, so
    // adding, removing or moving a rule means changing this list as well.
    Strings ids;
    for (const auto& each : GearModifiers::pipeline()) {
        ids.push_back(each->id());
    }
    EXPECT_EQ(ids, (Strings{"keris_amascut_outside_toa", "crystal_bow", "void", "smoke_staff", "virtus", "salve",
                            "slayer_helm", "dragonbane", "demonbane", "obsidian", "berserker_necklace", "tbow",
                            "chinchompa_fuse", "keris", "silverlight", "inquisitor", "fang", "scythe", "powered_staff",
                            "elemental_spell"}));
}

TEST(GearModifiers, TwistedBowMultipliers) {
    // Multipliers are written as fractions here, so 1.4 stands for 140 percent.
    struct Case {
        std::int64_t magic;
        double accuracy;
        double damage;
    };
    // Whole percents: A = 140 + T((3m - 10)/100) - ⌊(⌊3m/10⌋ - 100)²/100⌋, D likewise, m clamped to 0..250.
    const Case cases[] = {{250, 1.4, 2.15}, {400, 1.4, 2.15}, {1, 0.40, 0.54}, {-5, 0.40, 0.54}};
    for (const auto& c : cases) {
        // For magic 1, accuracy is 140 + 0 − 100 = 40 and damage 250 + 0 − 196 = 54; the small
        // negative middle term must truncate to 0, as rounding down would take off one more
        // percent. For 250, damage is 250 + 7 − 42 = 215, and accuracy comes to 141 but is held at
        // 140. The inputs 400 and −5 behave like 250 and 0.
        const auto multipliers = TwistedBowModifier::multipliers(c.magic);
        // The percents are turned into floating-point factors, so they are compared within a small
        // tolerance.
        EXPECT_NEAR(multipliers.accuracy, c.accuracy, 1e-9) << c.magic;
        EXPECT_NEAR(multipliers.damage, c.damage, 1e-9) << c.magic;
    }
}

TEST(GearModifiers, FangRollsAccuracyTwice) {
    // Only the style, the weapon and the target matter in this row; inputFor ignores the figures
    // at the end, and the state below is filled by hand.
    RuleCase c{"fang",
               DpsCombatStyle::stab,
               {{Slot::weapon, R"(["fang"])"}},
               nullptr,
               false,
               1,
               100,
               40,
               {},
               0,
               0,
               std::nullopt,
               {}};
    const auto input = inputFor(c);
    ModifierState state;
    state.attackRoll = 10000;
    state.maxHit = 40;
    // Called directly, without the applies check, to look at this rule's effect apart from the
    // rest of the chain.
    rule("fang").transform(state, input);
    // The higher of two attack rolls against one defence roll D = 109 × 114, with R ≤ D.
    const double r = 10000.0;
    // The target's defence level plus 9, times its bonus plus 64: (100 + 9) × (50 + 64) = 12426.
    // That is above the attack roll of 10000, which selects the formula checked below.
    const double d = 109.0 * 114.0;
    // An empty optional must end the test here, since the next line dereferences it.
    ASSERT_TRUE(state.hitChanceOverride);
    // With these rolls the chance is about 0.536, against about 0.402 for a single roll, 10000 /
    // (2 × 12427).
    EXPECT_DOUBLE_EQ(*state.hitChanceOverride, r * (4 * r + 5) / (6 * (r + 1) * (d + 1)));
}

TEST(GearModifiers, NotesAreListedOnce) {
    // The target's magic level is left unknown, which is what makes the twisted bow rule want to
    // add its note.
    RuleCase c{"tbow",
               DpsCombatStyle::ranged,
               {{Slot::weapon, R"(["tbow"])"}},
               nullptr,
               false,
               1,
               std::nullopt,
               40,
               {},
               0,
               0,
               std::nullopt,
               {}};
    ModifierState state;
    // The note is already present before the rule runs, so a plain append would leave two copies.
    state.notModeled = {"twisted bow: target magic level unknown"};
    rule("tbow").transform(state, inputFor(c));
    EXPECT_EQ(state.notModeled, Strings{"twisted bow: target magic level unknown"});
}

TEST(GearModifiers, TransformLeavesTheStateAloneWhenItsRuleDoesNotHold) {
    // Nothing is worn, the target has no attributes and there is no slayer task, so no rule in the
    // chain has grounds to act.
    const DpsInput plain =
        inputFor({"nothing", DpsCombatStyle::magic, {}, nullptr, false, 1, 100, 40, {}, 0, 0, std::nullopt, {}});
    ModifierState state;
    state.attackRoll = 10000;
    state.maxHit = 40;
    const ModifierState before = state;
    for (const auto& each : GearModifiers::pipeline()) {
        // Skips applies on purpose: each gear rule has to check its own condition inside transform
        // as well, because a direct caller gets no other protection from it.
        each->transform(state, plain);
    }
    // Compares the whole state, so a stray note, override or shown maximum would fail the test as
    // well as a changed roll.
    EXPECT_EQ(state, before);
}

TEST(PoweredStaffModifier, FamiliesByFlagThenName) {
    using F = PoweredStaffModifier::FormulaFamily;
    struct Case {
        // nullptr means the item has no flag data, which leaves the name as the only thing to go
        // by.
        const char* flags;
        const char* name;
        bool powered;
        // nullopt beside powered being true is a valid outcome: the Warped sceptre is flagged as a
        // powered staff but belongs to none of the known formula families.
        std::optional<F> family;
    };
    // The second row sets the two sources against each other: the name says trident, but the
    // shadow flag decides. The rows without flags show that the name is matched loosely, since
    // "(full)" after it does no harm.
    const Case cases[] = {
        {R"(["powered_staff","trident_swamp"])", "Anything", true, F::swamp},
        {R"(["powered_staff","shadow"])", "Trident of the seas", true, F::shadow},
        {nullptr, "Trident of the seas (full)", true, F::seas},
        {nullptr, "Tumeken's shadow", true, F::shadow},
        {nullptr, "Sanguinesti staff", true, F::sanguinesti},
        {R"(["powered_staff"])", "Warped sceptre", true, std::nullopt},
        {nullptr, "Staff of fire", false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto staff = dpsItem(Slot::weapon, c.flags ? std::optional<std::string>(c.flags) : std::nullopt, c.name);
        // The two questions are checked separately because being powered does not imply having a
        // family.
        EXPECT_EQ(PoweredStaffModifier::isPoweredStaff(staff), c.powered) << c.name;
        EXPECT_EQ(PoweredStaffModifier::formulaFamily(staff), c.family) << c.name;
    }
    // k = floor(magic / 3); below 18 the three tridents have fixed maxima.
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::seas, 99), 28);
    // Level 17 gives k = 5. Seas takes k − 5, as 33 − 5 = 28 at level 99 shows, and would reach 0
    // here, so the fixed maximum of 1 is used instead.
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::seas, 17), 1);
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::swamp, 17), 4);
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::sanguinesti, 99), 33);  // ⌊99 / 3⌋, at least 1
    // The shadow uses k + 1, so level 10 gives 3 + 1 = 4.
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::shadow, 10), 4);
    // A negative level would make k + 1 negative; the result is held at 1 or more.
    EXPECT_EQ(PoweredStaffModifier::baseMaxHit(F::shadow, -10), 1);
}

// The shadow's rule is applied, so no note claims it is not.
TEST(GearModifiers, EngineAppliesTheShadowWithoutANote) {
    DpsInput input;
    input.style = DpsCombatStyle::magic;
    // The last of the four levels is magic. The others stay at 1, so a maximum built from the
    // wrong level could not reach 34.
    input.visibleLevels = {1, 1, 1, 99};
    input.equipment[Slot::weapon] = dpsItem(Slot::weapon, R"(["powered_staff","shadow"])", "Tumeken's shadow", 5);
    input.target = dpsTarget(100, 50);
    const auto output = DpsEngine::calculate(input);
    // The exact list also shows that no other gear rule claims this weapon.
    EXPECT_EQ(output.appliedModifiers, Strings{"powered_staff"});
    EXPECT_TRUE(output.notModeled.empty());
    EXPECT_EQ(output.maxHit, 34);  // floor(99 / 3) + 1
}

}  // namespace
}  // namespace orvane
