/*
 * Checks how ammunition is matched to a weapon through the flag text that both items carry. Two
 * helpers build an item for one slot from a JSON array of flags, or from no flags at all, and the
 * tests hand these to the classifier, the mismatch message and the blowpipe lookup. An empty
 * optional is the normal answer where there is nothing to report, so the tables expect it as often
 * as they expect a value.
 */
#include <gtest/gtest.h>

#include "features/dps/AmmoSlotLogic.h"
#include "features/dps/DpsFixtures.h"

namespace orvane {
namespace {

using AmmoSlotLogic::AmmoKind;
using testing::dpsItem;

// A null pointer stands for an item without flags. It has to be turned into an empty optional
// here, because building a std::string from a null pointer is undefined.
GameItemStats weaponWith(const char* flags, std::string name = "Bow") {
    return dpsItem(DpsEquipmentSlot::weapon, flags ? std::optional<std::string>(flags) : std::nullopt, std::move(name));
}

GameItemStats ammoWith(const char* flags, std::string name = "Ammo") {
    return dpsItem(DpsEquipmentSlot::ammo, flags ? std::optional<std::string>(flags) : std::nullopt, std::move(name));
}

TEST(AmmoSlotLogic, Classification) {
    // One kind comes back even when the flags name two: dart wins here although bolt is listed
    // first.
    EXPECT_EQ(AmmoSlotLogic::ammoKind(ammoWith(R"(["bolt","dart"])")), AmmoKind::dart);
    EXPECT_EQ(AmmoSlotLogic::ammoKind(ammoWith(R"(["AMMO_ARROW"])")), AmmoKind::arrow);
    EXPECT_EQ(AmmoSlotLogic::ammoKind(ammoWith(R"(["blessing"])")), std::nullopt);
    // For a weapon the kinds add up to a set, and both the uses_ and the ammo_ prefix count.
    EXPECT_EQ(AmmoSlotLogic::acceptedAmmoKinds(weaponWith(R"(["uses_bolts","ammo_arrows"])")),
              (std::set<AmmoKind>{AmmoKind::bolt, AmmoKind::arrow}));
    // Without flags there is no set at all, which differs from an empty set that would accept
    // nothing.
    EXPECT_EQ(AmmoSlotLogic::acceptedAmmoKinds(weaponWith(nullptr)), std::nullopt);
}

TEST(AmmoSlotLogic, IncompatibilityMessages) {
    struct Case {
        const char* name;
        std::optional<GameItemStats> weapon;
        std::optional<GameItemStats> ammo;
        std::optional<std::string> message;
    };
    // Empty names fall back to "This ammo" and "this weapon". The accepted kinds have a fixed
    // order: the second case lists bolts first in its flags, yet the text reads "arrows / bolts".
    const Case cases[] = {
        {"bolts with an arrows-only bow", weaponWith(R"(["uses_arrows"])", "Magic shortbow"),
         ammoWith(R"(["bolt"])", "Ruby bolts (e)"),
         "Ruby bolts (e) (bolts) is incompatible with Magic shortbow, which accepts arrows."},
        {"darts with a bow taking both", weaponWith(R"(["uses_bolts","uses_arrows"])", ""), ammoWith(R"(["dart"])", ""),
         "This ammo (darts) is incompatible with this weapon, which accepts arrows / bolts."},
        {"bolts in a blowpipe", weaponWith(R"(["blowpipe"])", "Toxic blowpipe"), ammoWith(R"(["ammo_bolt"])", "Bolts"),
         "Bolts (bolts) is incompatible with Toxic blowpipe, which accepts darts."},
        {"fitting ammunition", weaponWith(R"(["uses_arrows"])"), ammoWith(R"(["arrow"])"), std::nullopt},
        {"melee weapon", weaponWith(nullptr), ammoWith(R"(["bolt"])"), std::nullopt},
        {"ammunition of no kind", weaponWith(R"(["uses_arrows"])"), ammoWith(R"(["blessing"])"), std::nullopt},
        {"nothing in the ammunition slot", weaponWith(R"(["uses_arrows"])"), std::nullopt, std::nullopt},
        {"no weapon", std::nullopt, ammoWith(R"(["bolt"])"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmmoSlotLogic::incompatibilityMessage(c.weapon, c.ammo), c.message) << c.name;
    }
}

TEST(AmmoSlotLogic, BlowpipeShowsTheDartsRangedStrength) {
    auto dart = ammoWith(R"(["dart"])");
    dart.bonuses.rangedStrength = 35;
    const auto blowpipe = weaponWith(R"(["blowpipe"])");
    // The 35 was set on the dart. The checks after this one change one side at a time, and each
    // change must empty the result.
    EXPECT_EQ(AmmoSlotLogic::blowpipeDartRangedStrength(blowpipe, dart), 35);
    EXPECT_EQ(AmmoSlotLogic::blowpipeDartRangedStrength(blowpipe, ammoWith(R"(["bolt"])")), std::nullopt);
    EXPECT_EQ(AmmoSlotLogic::blowpipeDartRangedStrength(weaponWith(R"(["uses_arrows"])"), dart), std::nullopt);
    EXPECT_EQ(AmmoSlotLogic::blowpipeDartRangedStrength(std::nullopt, dart), std::nullopt);
}

}  // namespace
}  // namespace orvane
