/*
 * Checks how DPS loadout presets are stored, renamed, deleted and read back, and the JSON text
 * they are stored as. The fixture tests go through the store and look at or edit the table with
 * SQL, while the codec test calls the static encode and decode functions without a database.
 * Reading is lenient about equipment slots, which are dropped when unknown or not positive, but
 * strict about styles and levels, which throw.
 */
#include "foundation/JsonDecodingError.h"
#include "records/dps/DpsLoadoutCodecError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class DpsLoadoutsTest : public testing::PlayerStoreTest {
protected:
    // Both profiles exist, so when a save naming p2 leaves the owner at p1, that is the save's own
    // rule and not the result of a missing profile.
    DpsLoadoutsTest() {
        addProfile("p1");
        addProfile("p2");
    }
    // The ring with item 0 and the absent fifth level are there on purpose: neither may appear in
    // the stored JSON.
    DpsLoadoutPreset preset() {
        return {"d",
                "p1",
                "Whip",
                DpsCombatStyle::slash,
                {99, 99, 1, 1, std::nullopt},
                {{DpsEquipmentSlot::weapon, 4151}, {DpsEquipmentSlot::ring, 0}},
                "piety",
                std::nullopt,
                std::nullopt,
                at("2025-01-01T00:00:00Z"),
                at("2025-01-01T00:00:00Z")};
    }
};

TEST_F(DpsLoadoutsTest, SaveUpdatesContentButKeepsOwnerAndCreation) {
    store->saveDpsLoadout(preset());
    EXPECT_EQ(query("SELECT levels_json || ' ' || loadout_json FROM dps_loadout"),
              std::vector<std::string>{R"({"attack":99,"magic":1,"ranged":1,"strength":99} {"weapon":4151})"});

    auto changed = preset();
    changed.profileID = "p2";
    changed.name = "Scythe";
    changed.createdAt = at("2025-02-01T00:00:00Z");
    changed.updatedAt = at("2025-02-02T00:00:00Z");
    // The save hands back what it was given, p2 and the February creation time included. The row
    // keeps the first owner and creation time, so only a fetch shows what is stored.
    EXPECT_EQ(store->saveDpsLoadout(changed), changed);
    const auto stored = store->fetchDpsLoadout("d");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->profileID, "p1");
    EXPECT_EQ(stored->createdAt, at("2025-01-01T00:00:00Z"));
    EXPECT_EQ(stored->name, "Scythe");
    EXPECT_EQ(stored->loadout, (DpsLoadoutPreset::Loadout{{DpsEquipmentSlot::weapon, 4151}}));
}

TEST_F(DpsLoadoutsTest, RenameTrimsAndRefusesBlankOrUnknown) {
    store->saveDpsLoadout(preset());
    EXPECT_EQ(store->renameDpsLoadout("d", "  Tank\n", at("2025-03-01T00:00:00Z")).name, "Tank");
    try {
        store->renameDpsLoadout("d", "  ", at("2025-03-02T00:00:00Z"));
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        // The error carries the name as passed, with its two spaces, not the trimmed text.
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("dps_loadout name", "  "));
    }
    try {
        store->renameDpsLoadout("missing", "Name", at("2025-03-02T00:00:00Z"));
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("dps_loadout id", "missing"));
    }
    store->deleteDpsLoadout("d");
    // Deleting an id that is already gone is not an error.
    store->deleteDpsLoadout("d");
    EXPECT_EQ(store->fetchDpsLoadout("d"), std::nullopt);
}

TEST_F(DpsLoadoutsTest, UnknownSlotsAreDroppedAndUnknownStylesFail) {
    store->saveDpsLoadout(preset());
    // Written by SQL because the encoder leaves out zero items. On reading, the unknown tail and
    // the zero head both disappear.
    run(R"(UPDATE dps_loadout SET loadout_json = '{"weapon":4151,"tail":5,"head":0}')");
    EXPECT_EQ(store->fetchDpsLoadout("d")->loadout, (DpsLoadoutPreset::Loadout{{DpsEquipmentSlot::weapon, 4151}}));
    // Style names are case-sensitive, and one bad row fails the list for the whole profile.
    run("UPDATE dps_loadout SET style = 'Slash'");
    try {
        store->fetchDpsLoadouts("p1");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("dps_loadout style", "Slash"));
    }
}

TEST(DpsLoadoutsCodec, PresetTextsAreCompactSortedAndReadStrictly) {
    using Loadout = DpsLoadoutPreset::Loadout;
    EXPECT_EQ(DpsLoadoutPreset::encodeLevels({99, 99, 99, 99, 77}),
              R"({"attack":99,"magic":99,"prayer":77,"ranged":99,"strength":99})");
    // Keys are in alphabetical order, not member order: the third value, ranged 3, comes before
    // the second, strength 2.
    EXPECT_EQ(DpsLoadoutPreset::encodeLevels({1, 2, 3, 4, std::nullopt}),
              R"({"attack":1,"magic":4,"ranged":3,"strength":2})");
    EXPECT_EQ(DpsLoadoutPreset::encodeLevels({1, 2, 3, 4, 5}), DpsLoadoutPreset::encodeLevels({1, 2, 3, 4, 5}));
    // A null prayer is accepted on reading although the encoder omits the key. The other four are
    // required.
    EXPECT_EQ(DpsLoadoutPreset::decodeLevels(R"({"attack":1,"strength":2,"ranged":3,"magic":4,"prayer":null})"),
              (DpsLoadoutLevels{1, 2, 3, 4, std::nullopt}));
    // The reader's own error, not the codec's: only non-UTF-8 text is the codec's.
    EXPECT_THROW(DpsLoadoutPreset::decodeLevels(R"({"attack":1,"strength":2,"ranged":3})"), JsonDecodingError);
    try {
        // The byte 0xff can't occur in UTF-8.
        DpsLoadoutPreset::decodeLevels("{\"attack\":\xff}");
        FAIL();
    } catch (const DpsLoadoutCodecError& error) {
        EXPECT_STREQ(error.what(), "Could not decode DPS loadout field levels_json.");
    }
    // 0xc3 opens a two-byte sequence, but a plain quote follows it.
    EXPECT_THROW(DpsLoadoutPreset::decodeLoadout("{\"\xc3\":1}"), DpsLoadoutCodecError);

    EXPECT_EQ(DpsLoadoutPreset::encodeLoadout({{DpsEquipmentSlot::ring, 0}, {DpsEquipmentSlot::weapon, 4151}}),
              R"({"weapon":4151})");
    // Slot names are case-sensitive too, so Head is dropped just like nope.
    EXPECT_EQ(DpsLoadoutPreset::decodeLoadout(R"({"Head":1,"nope":2,"ammo":3})"),
              (Loadout{{DpsEquipmentSlot::ammo, 3}}));
    EXPECT_EQ(DpsLoadoutPreset::decodeLoadout(R"({"head":-4,"ammo":3})"), (Loadout{{DpsEquipmentSlot::ammo, 3}}));
    EXPECT_EQ(DpsLoadoutPreset::encodeLoadout({}), "{}");
    EXPECT_EQ(DpsLoadoutPreset::decodeLoadout("{}"), Loadout{});
    EXPECT_EQ(DpsLoadoutCodecError::encodingFailed("loadout_json").what(),
              std::string("Could not encode DPS loadout field loadout_json."));
}

}  // namespace
}  // namespace orvane
