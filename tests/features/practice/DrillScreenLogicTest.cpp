/*
 * Checks the logic behind the drill screen without drawing anything: badge tints and notes, model
 * preloading, key binding edits, stored settings, the live readout, the review after a death, the
 * loadout picker and the rule for saving an attempt. Most of it turns plain values into display
 * text, with DrillReview feeding both the live readout and the death review. A preset flows from
 * the picker through item stats into a prayer bonus and into model names. The save gate is the
 * exception, since its answers depend on the calls made before.
 */
#include <gtest/gtest.h>

#include "features/practice/ArenaPlayerComposer.h"
#include "features/practice/DrillArenaPreparation.h"
#include "features/practice/DrillDeathReviewContent.h"
#include "features/practice/DrillHUDContent.h"
#include "features/practice/DrillKeyFieldRule.h"
#include "features/practice/DrillLoadoutChoice.h"
#include "features/practice/DrillSaveGate.h"
#include "features/practice/DrillScreenTexts.h"
#include "features/practice/DrillTrainerSettings.h"

namespace orvane {
namespace {

// Letter case is ignored and "pending" outweighs "verified", so a text with both words stays
// amber. A text with neither word is amber as well, which makes the cautious tint the default.
TEST(DrillScreenLogic, TintsTheVerificationBadgeMossOnlyWhenVerifiedAndNotPending) {
    const struct {
        const char* text;
        ColorToken tint;
    } cases[] = {
        {"Verified against the wiki", ColorToken::accentMoss},
        {"VERIFIED", ColorToken::accentMoss},
        {"Verified timings, pending review", ColorToken::accentAmber},
        {"Pending verification", ColorToken::accentAmber},
        {"Approximate", ColorToken::accentAmber},
        {"", ColorToken::accentAmber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrillScreenTexts::verificationTint(c.text), c.tint) << c.text;
    }
}

TEST(DrillScreenLogic, NamesTheLitOtherPrayersOnlyWhenThereAreSome) {
    EXPECT_EQ(DrillScreenTexts::drainNote(0), std::nullopt);
    EXPECT_EQ(DrillScreenTexts::drainNote(2),
              "2 other prayer(s) lit — they have no effect on this drill and do not drain: only the protection "
              "overheads are simulated.");
    EXPECT_EQ(DrillScreenTexts::durationText(0), "Duration 0 ms");
    EXPECT_EQ(DrillScreenTexts::durationText(12345), "Duration 12345 ms");
    // The slug is compared with its letter case, so a capital at the front is enough to miss.
    EXPECT_TRUE(DrillScreenTexts::isClientRuntime("inferno-triple-jad"));
    EXPECT_FALSE(DrillScreenTexts::isClientRuntime("multi-jad-6"));
    EXPECT_FALSE(DrillScreenTexts::isClientRuntime("Inferno-triple-jad"));
}

TEST(DrillScreenLogic, ShowsRunEnergyAsFlooredWholePercent) {
    // Energy runs to 10000, so one percent is 100 units. Rounding down means 9999 shows 99 and
    // full energy is never claimed early; 99 units show 0 though some energy is left.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{10000, 100}, {0, 0}, {9999, 99}, {150, 1}, {99, 0}};
    for (const auto& [energy, percent] : cases) {
        EXPECT_EQ(DrillScreenTexts::runEnergyPercent(energy), percent) << energy;
    }
}

TEST(DrillScreenLogic, PrewarmsEachNeededModelOnceInOrder) {
    std::vector<DrillScenarioActor> actors(4);
    actors[0].kind = "jad";
    actors[1].kind = "healer";
    actors[2].kind = "jad";
    actors[3].kind = "dragon";  // no model
    const std::map<std::string, std::string> byKind{{"jad", "jad"}, {"healer", "yt-hurkot"}};
    // Actor models come first, then the player, the gear and the projectiles. The second jad adds
    // nothing, and a kind missing from the map is skipped without leaving a gap or an empty name.
    EXPECT_EQ(DrillArenaPreparation::modelNames(actors, byKind, "player-base", {"twisted-bow", "masori-mask-f"},
                                                {"jad-magic-projectile", "jad-ranged-projectile"}),
              (std::vector<std::string>{"jad", "yt-hurkot", "player-base", "twisted-bow", "masori-mask-f",
                                        "jad-magic-projectile", "jad-ranged-projectile"}));
}

TEST(DrillScreenLogic, LeavesFailedGearOutOfTheNote) {
    const std::vector<std::string> gear{"twisted-bow", "masori-mask-f"};
    const std::vector<std::string> required{"jad", "player-base", "jad-magic-projectile"};
    // The bow failed too but is gear, so it is dropped from the report; the other two keep the
    // order in which they failed. When gear is all that failed, nothing is reported.
    EXPECT_EQ(DrillArenaPreparation::reportedFailures({"jad", "twisted-bow", "jad-magic-projectile"}, gear, required),
              (std::vector<std::string>{"jad", "jad-magic-projectile"}));
    EXPECT_TRUE(DrillArenaPreparation::reportedFailures({"masori-mask-f"}, gear, required).empty());
}

TEST(DrillScreenLogic, KeepsOnlyTheLastCharacterOfAKeyEdit) {
    const struct {
        const char* edited;
        // Holds the text to put in place of the edit, or nothing when the field can stay as it is.
        // Returning a value for an edit that is already one character would be a needless rewrite.
        std::optional<std::string> stored;
    } cases[] = {
        {"17", "7"},          // typed after the old key
        {"71", "1"},          // typed in front of it
        {"abc", "c"},         // pasted
        {"", std::nullopt},   // deleted: stays empty
        {"q", std::nullopt},  // letter case kept
        {"Q", std::nullopt},
        {"\U0001F44D\U0001F3FD", std::nullopt},             // one emoji with a skin tone
        {"1\U0001F44D\U0001F3FD", "\U0001F44D\U0001F3FD"},  // is one character
        {"e\u0301x", "x"},
    };
    // Characters are counted as a reader sees them, not as code points. Taking the last code point
    // of the emoji case would store a bare skin tone, and an accent would be split from its
    // letter.
    for (const auto& c : cases) {
        EXPECT_EQ(DrillKeyFieldRule::replacement(c.edited), c.stored) << c.edited;
    }
}

TEST(DrillScreenLogic, ReadsTrainerSettingsWithTheirDefaults) {
    // One settings object is used throughout and each step builds on the one before, so the order
    // of the checks matters. The first three read it before anything is stored.
    UserDefaults defaults;
    EXPECT_EQ(DrillTrainerSettings::keys(defaults).magic, "1");
    EXPECT_EQ(DrillTrainerSettings::keys(defaults).off, "3");
    EXPECT_TRUE(DrillTrainerSettings::audioCues(defaults));
    defaults.setValue("orvane.trainer.audioCues", "false");  // not a boolean
    // A stored value of the wrong type is ignored, not converted, so the default of true still
    // holds. The real boolean that follows does switch the cues off.
    EXPECT_TRUE(DrillTrainerSettings::audioCues(defaults));
    defaults.setValue("orvane.trainer.audioCues", false);
    EXPECT_FALSE(DrillTrainerSettings::audioCues(defaults));
    defaults.setValue("orvane.trainer.jad.rangedKey", "w");
    EXPECT_EQ(DrillTrainerSettings::keys(defaults).ranged, "w");
}

TEST(DrillHUDContent, ShowsAccuracyAsRoundedWholePercent) {
    const struct {
        std::int64_t correct, total;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {2, 3, "67%"}, {1, 8, "13%"}, {3, 8, "38%"}, {1, 3, "33%"}, {5, 5, "100%"}};
    for (const auto& c : cases) {
        DrillReview review;
        review.correctImpacts = c.correct;
        review.totalImpacts = c.total;
        EXPECT_EQ(DrillHUDContent::make(review, 0, 0, 0, std::nullopt, "").accuracy, c.text)
            << c.correct << " of " << c.total;
    }
}

TEST(DrillHUDContent, ShowsTheLatestAndLastRecordedSwitch) {
    DrillReview review;
    // After the review, the arguments are the tick, the completed cycles, the warmup cycles, the
    // latest latency and the status line.
    auto hud = DrillHUDContent::make(review, 0, 0, 0, std::nullopt, "");
    EXPECT_EQ(hud.latency, "— ms");
    EXPECT_EQ(hud.latencyCaption, "Switch latency");
    // The values are neither rising nor falling, so the expected 240 can only be the last one
    // recorded, not the best or the worst. The large figure comes from the separate argument, 90,
    // and not from this list.
    review.switchLatenciesMs = {300, 180, 240};
    hud = DrillHUDContent::make(review, 0, 0, 0, 90, "");
    EXPECT_EQ(hud.latency, "90 ms");
    EXPECT_EQ(hud.latencyCaption, "Last switch 240 ms");
}

TEST(DrillHUDContent, GradesOnceTheWarmupCyclesAreDone) {
    // Grading starts when the completed cycles reach the warmup count: 1 of 2 is still warmup and
    // 2 of 2 is graded. With no warmup the first cycle already counts.
    const struct {
        std::int64_t completed, warmup;
        const char* phase;
    } cases[] = {{0, 0, "Graded"}, {0, 2, "Warmup"}, {1, 2, "Warmup"}, {2, 2, "Graded"}, {5, 2, "Graded"}};
    for (const auto& c : cases) {
        const auto hud = DrillHUDContent::make(DrillReview{}, 0, c.completed, c.warmup, std::nullopt, "");
        EXPECT_EQ(hud.phase, c.phase) << c.completed << "/" << c.warmup;
        EXPECT_EQ(hud.graded, std::string(c.phase) == "Graded");
    }
}

TEST(DrillHUDContent, ShowsTheBestStreakNotTheCurrentOne) {
    DrillReview review;
    review.bestStreak = 6;
    // The two streaks differ so that showing the wrong one would fail the check below.
    review.currentStreak = 1;
    const auto hud = DrillHUDContent::make(review, 42, 0, 0, std::nullopt, "Shark queued.");
    EXPECT_EQ(hud.streak, "6");
    EXPECT_EQ(hud.tick, "42");
    EXPECT_EQ(hud.status, "Shark queued.");
}

// Name and damage are derived from the tick, so a displayed row can be traced to its hit: tick 12
// gives jad-12 and 120 damage.
DrillReviewHit deathReviewHit(std::int64_t tick, JadAttackStyle style, JadPrayer overhead, bool correct) {
    return DrillReviewHit{tick, "jad-" + std::to_string(tick), style, overhead, tick * 10, correct};
}

TEST(DrillDeathReviewContent, SaysWhenThePlayerWentDown) {
    DrillReview review;
    EXPECT_EQ(DrillDeathReviewContent::make(review).subtitle, "Session ended");
    // Tick 0 is a real time of death. The subtitle has to depend on whether a tick is present, not
    // on whether it is nonzero.
    review.deathTick = 0;
    EXPECT_EQ(DrillDeathReviewContent::make(review).subtitle, "Down at tick 0");
    review.deathTick = 57;
    review.correctImpacts = 7;
    review.totalImpacts = 9;
    review.damageTaken = 123;
    review.bestStreak = 4;
    review.suppliesUsed = 3;
    const auto content = DrillDeathReviewContent::make(review);
    EXPECT_EQ(content.subtitle, "Down at tick 57");
    // 7 of 9 is 77.8 percent and is rounded to the nearest whole number, as in the live readout.
    EXPECT_EQ(content.accuracy, "78%");
    EXPECT_EQ(content.damage, "123");
    EXPECT_EQ(content.bestStreak, "4");
    EXPECT_EQ(content.supplies, "3");
}

TEST(DrillDeathReviewContent, ListsEveryLatencyJoinedByDots) {
    const struct {
        std::vector<std::int64_t> latencies;
        // Without a recorded latency there is no line at all, so the label never stands alone.
        // Values are joined in recorded order, with the dot between them and none at the end.
        std::optional<std::string> line;
    } cases[] = {
        {{}, std::nullopt},
        {{300}, "Correct-prayer latencies: 300 ms"},
        {{300, 180}, "Correct-prayer latencies: 300 ms · 180 ms"},
    };
    for (const auto& c : cases) {
        DrillReview review;
        review.switchLatenciesMs = c.latencies;
        EXPECT_EQ(DrillDeathReviewContent::make(review).latencies, c.line);
    }
}

TEST(DrillDeathReviewContent, ShowsAtMostTheLastEightHits) {
    DrillReview review;
    EXPECT_EQ(DrillDeathReviewContent::make(review).hitsHeading, std::nullopt);
    EXPECT_TRUE(DrillDeathReviewContent::make(review).rows.empty());
    for (std::int64_t tick = 1; tick <= 3; ++tick) {
        review.hits.push_back(deathReviewHit(tick, JadAttackStyle::magic, JadPrayer::magic, true));
    }
    EXPECT_EQ(DrillDeathReviewContent::make(review).hitsHeading, "Death moment · last 3 hits");
    // Nine more hits make twelve, of which the first four fall out. Rows run from the oldest kept
    // hit, tick 5, to the newest, tick 12, and the heading counts the rows shown, not the hits
    // recorded.
    for (std::int64_t tick = 4; tick <= 12; ++tick) {
        review.hits.push_back(deathReviewHit(tick, JadAttackStyle::magic, JadPrayer::magic, true));
    }
    const auto content = DrillDeathReviewContent::make(review);
    EXPECT_EQ(content.hitsHeading, "Death moment · last 8 hits");
    // An assertion that stops the test is needed here, because front() and back() on an empty list
    // are undefined.
    ASSERT_EQ(content.rows.size(), 8u);
    EXPECT_EQ(content.rows.front().headline, "jad-5 · magic · tick 5");
    EXPECT_EQ(content.rows.back().headline, "jad-12 · magic · tick 12");
    EXPECT_EQ(content.rows.back().damage, "120");
}

TEST(DrillDeathReviewContent, SummarisesThePrayerOfEachHit) {
    const struct {
        JadAttackStyle style;
        JadPrayer overhead;
        bool correct;
        // The line names the style of the attack, then the prayer that was up, then the verdict,
        // which reads "clean" for a correct hit.
        const char* line;
    } cases[] = {
        {JadAttackStyle::ranged, JadPrayer::none, false, "ranged · none · incorrect"},
        {JadAttackStyle::magic, JadPrayer::ranged, false, "magic · ranged · incorrect"},
        {JadAttackStyle::magic, JadPrayer::magic, true, "magic · magic · clean"},
        {JadAttackStyle::melee, JadPrayer::none, false, "melee · none · incorrect"},
    };
    for (const auto& c : cases) {
        const auto hit = deathReviewHit(9, c.style, c.overhead, c.correct);
        EXPECT_EQ(DrillDeathReviewContent::prayerLine(hit), c.line);
        DrillReview review;
        review.hits = {hit};
        // The row also carries the verdict as a flag, so a view need not read it back out of the
        // text.
        EXPECT_EQ(DrillDeathReviewContent::make(review).rows.at(0).correct, c.correct);
    }
}

// Sets just the fields that the loadout choice is tested on; the other stats keep their defaults.
GameItemStats loadoutItem(std::int64_t id, std::string name, std::int64_t prayer) {
    GameItemStats stats;
    stats.itemID = id;
    stats.name = std::move(name);
    stats.bonuses.prayer = prayer;
    return stats;
}

DpsLoadoutPreset loadoutPreset(std::string id, std::string name, DpsLoadoutPreset::Loadout loadout) {
    DpsLoadoutPreset preset;
    preset.id = std::move(id);
    preset.name = std::move(name);
    preset.loadout = std::move(loadout);
    return preset;
}

TEST(DrillLoadoutChoice, OffersTheDefaultKitThenEveryPreset) {
    const std::vector<DpsLoadoutPreset> presets{loadoutPreset("a", "Ranged", {}), loadoutPreset("b", "Mage", {})};
    // The default kit has its own entry ahead of the presets, so the picker offers a choice even
    // when no preset exists.
    EXPECT_EQ(DrillLoadoutChoice::optionIDs({}), (std::vector<std::string>{""}));
    EXPECT_EQ(DrillLoadoutChoice::optionIDs(presets), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(DrillLoadoutChoice::optionLabel("", presets), "Default kit (0 prayer bonus)");
    EXPECT_EQ(DrillLoadoutChoice::optionLabel("b", presets), "Mage");
    // A preset deleted in the calculator is still named by its id.
    EXPECT_EQ(DrillLoadoutChoice::optionLabel("gone", presets), "gone");
    // A deleted preset still has a label but selects nothing. The bonus and gear functions treat
    // an absent preset as the default kit, so a stale choice leads back to it.
    EXPECT_EQ(DrillLoadoutChoice::selectedPreset(presets, "gone"), std::nullopt);
    EXPECT_EQ(DrillLoadoutChoice::selectedPreset(presets, ""), std::nullopt);
    EXPECT_EQ(DrillLoadoutChoice::selectedPreset(presets, "b")->name, "Mage");
    EXPECT_EQ(DrillLoadoutChoice::bonusText(0), "Prayer bonus 0 · gear on the avatar");
    EXPECT_EQ(DrillLoadoutChoice::bonusText(3, {"Ring", "Ammo"}),
              "Prayer bonus 3 · gear on the avatar (not drawn: Ring, Ammo)");
}

TEST(DrillLoadoutChoice, SumsThePrayerBonusOfItemsWithStats) {
    // Item 10 is listed twice and the first entry wins. If the later one replaced it, the bonuses
    // below would be built on 99 and not on 5.
    const auto stats =
        DrillLoadoutChoice::itemStatsByID({loadoutItem(10, "Holy book", 5), loadoutItem(11, "Proselyte hauberk", 8),
                                           loadoutItem(10, "Duplicate entry", 99)});
    const struct {
        std::optional<DpsLoadoutPreset> preset;
        std::int64_t bonus;
    } cases[] = {
        {std::nullopt, 0},
        {loadoutPreset("none", "Unknown items", {{DpsEquipmentSlot::head, 500}, {DpsEquipmentSlot::body, 501}}), 0},
        {loadoutPreset("p", "Prayer", {{DpsEquipmentSlot::shield, 10}, {DpsEquipmentSlot::body, 11}}), 13},
        {loadoutPreset("m", "Mixed", {{DpsEquipmentSlot::shield, 10}, {DpsEquipmentSlot::legs, 777}}), 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrillLoadoutChoice::prayerBonus(c.preset, stats), c.bonus) << (c.preset ? c.preset->id : "none");
    }
}

TEST(DrillLoadoutChoice, DressesTheAvatarInThePresetOrTheDefaultKit) {
    const auto stats = DrillLoadoutChoice::itemStatsByID({loadoutItem(20, "Twisted bow", 0)});
    EXPECT_EQ(DrillLoadoutChoice::gearModelNames(std::nullopt, stats), ArenaPlayerComposer::defaultKitModelNames());
    // The item's name is taken from the stats by id and then follows the composer's rules. The bow
    // has no model of its own here, so the stock bow is drawn.
    EXPECT_EQ(DrillLoadoutChoice::gearModelNames(loadoutPreset("t", "Bow", {{DpsEquipmentSlot::weapon, 20}}), stats),
              (std::vector<std::string>{"gear-bow-plain"}));
    // Item 21 has no stats entry, yet its slot is still reported, since the slot is filled in the
    // preset.
    EXPECT_EQ(DrillLoadoutChoice::undrawnSlots(
                  loadoutPreset("t", "Bow", {{DpsEquipmentSlot::weapon, 20}, {DpsEquipmentSlot::ammo, 21}}), stats),
              std::vector<std::string>{"Ammo"});
}

// The checks follow one gate through its life, so each answer depends on the calls above it and
// none can be moved alone. began() closes the gate, failed() opens it again, and stored()
// remembers the review that was kept.
TEST(DrillTransportRules, SavesAnAttemptOnceUntilItChanges) {
    DrillSaveGate gate;
    DrillReview review;
    EXPECT_FALSE(gate.canSave(true, review));  // no impact yet
    review.totalImpacts = 1;
    EXPECT_FALSE(gate.canSave(false, review));  // no profile
    EXPECT_TRUE(gate.canSave(true, review));
    gate.began();
    EXPECT_FALSE(gate.canSave(true, review));  // under way
    gate.failed();
    EXPECT_TRUE(gate.canSave(true, review));  // a failure can be tried again
    gate.began();
    gate.stored(review);
    EXPECT_FALSE(gate.canSave(true, review));  // stored once
    // The gate compares the number of impacts, not the whole review. Damage rises to 5 here but
    // the count is still 1, so the attempt counts as already stored; at 2 it may be saved again.
    review.damageTaken = 5;
    EXPECT_FALSE(gate.canSave(true, review));  // no new impact, nothing new to store
    review.totalImpacts = 2;
    EXPECT_TRUE(gate.canSave(true, review));  // another impact
    gate.stored(review);
    // The review still has the 2 impacts that were just stored. Saving is possible again because
    // restarting makes the gate forget that count.
    gate.restarted();
    EXPECT_TRUE(gate.canSave(true, review));  // a restarted attempt is a new one
}

}  // namespace
}  // namespace orvane
