/*
 * Runs saving, duplicating, renaming, importing and removing of presets against the player
 * database that the base fixture holds. Time comes from the fixture's now, which the preset store
 * reads through a callback, so a test sets the clock before the call whose timestamps it checks.
 * Results are read from the returned preset and again through fetch, which shows what was written.
 */
#include "features/dps/LoadoutPresetStore.h"

#include <gtest/gtest.h>

#include "features/dps/LoadoutSharing.h"
#include "features/dps/LoadoutSharingError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class LoadoutPresetStoreTest : public testing::PlayerStoreTest {
protected:
    // presetNamed gives p1 as the owner of each preset, so that profile is added before a test
    // body runs.
    LoadoutPresetStoreTest() { addProfile("p1"); }

    DpsLoadoutPreset presetNamed(std::string id, std::string name) {
        return {.id = std::move(id),
                .profileID = "p1",
                .name = std::move(name),
                .style = DpsCombatStyle::crush,
                .levels = {90, 90, 1, 1, 70},
                .loadout = {{DpsEquipmentSlot::weapon, 13576}},
                .prayer = "piety",
                .potion = std::nullopt,
                .spell = std::nullopt,
                .createdAt = at("2025-01-01T00:00:00Z"),
                .updatedAt = at("2025-01-01T00:00:00Z")};
    }

    // The empty deleter leaves ownership with store. An ordinary shared_ptr would delete the same
    // database a second time.
    std::shared_ptr<PlayerDatabase> shared() {
        return {store.get(), [](PlayerDatabase*) {}};
    }

    // Declared before presets, whose callback captures this and reads the value at the time of
    // each call.
    Instant now = at("2025-06-01T00:00:00Z");
    LoadoutPresetStore presets{shared(), [this] { return now; }};
};

TEST_F(LoadoutPresetStoreTest, DuplicatesNameTheirCopies) {
    // The name is trimmed, then the prefix is added unless it is already there. The prefix check
    // minds case, so "copy of Budget" gains a second one, and a blank name becomes "loadout".
    const std::pair<const char*, const char*> names[] = {
        {"Budget", "Copy of Budget"},
        {"Copy of Budget", "Copy of Budget"},
        {" \t\n", "Copy of loadout"},
        {"  Copy of Budget  ", "Copy of Budget"},
        {"copy of Budget", "Copy of copy of Budget"},
    };
    for (const auto& [name, copy] : names) {
        EXPECT_EQ(LoadoutPresetStore::duplicateName(name), copy) << name;
    }
    presets.save(presetNamed("a", "Budget"));
    now = at("2025-06-02T00:00:00Z");
    const auto first = presets.duplicate("a");
    // Copying the copy gives the same name again, so names may repeat within a profile and only
    // the id tells presets apart.
    const auto second = presets.duplicate(first.id);
    EXPECT_EQ(first.name, "Copy of Budget");
    EXPECT_EQ(second.name, "Copy of Budget");
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(second.createdAt, now);
    EXPECT_EQ(presets.fetch("p1").size(), 3u);
}

TEST_F(LoadoutPresetStoreTest, DuplicatingAnUnknownIdWritesNothing) {
    // Caught by hand because the text is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        presets.duplicate("missing");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_STREQ(error.what(), "player.db contains an unsupported dps_loadout id: missing");
    }
    EXPECT_TRUE(presets.fetch("p1").empty());
}

TEST_F(LoadoutPresetStoreTest, SavingKeepsCreationAndListsNewestFirst) {
    presets.save(presetNamed("a", "beta"));
    presets.save(presetNamed("b", "Alpha"));
    presets.save(presetNamed("c", "alpha"));
    auto ids = [&] {
        std::vector<std::string> list;
        for (const auto& p : presets.fetch("p1")) {
            list.push_back(p.id);
        }
        return list;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"b", "c", "a"})) << "same time: name without case, then id";
    now = at("2025-06-05T00:00:00Z");
    auto changed = presetNamed("a", "beta");
    // A caller's creation date is ignored for a preset that already exists: the row keeps
    // 2025-01-01, while updatedAt becomes now and moves "a" to the front.
    changed.createdAt = at("2030-01-01T00:00:00Z");
    EXPECT_EQ(presets.save(changed).updatedAt, now);
    EXPECT_EQ(ids().front(), "a");
    EXPECT_EQ(store->fetchDpsLoadout("a")->createdAt, at("2025-01-01T00:00:00Z"));
    EXPECT_EQ(presets.rename("a", "  Gamma ").name, "Gamma");
}

TEST_F(LoadoutPresetStoreTest, ImportsMakeNewPresetsAndDeletesAreRepeatable) {
    const auto envelope = LoadoutSharing::decode(LoadoutSharing::exportPreset(presetNamed("a", "Shared"), now));
    const auto one = presets.importPreset("p1", envelope);
    const auto two = presets.importPreset("p1", envelope);
    EXPECT_NE(one.id, two.id);
    EXPECT_EQ(one.name, two.name);
    // An envelope may decode without a loadout in it, so importPreset has to refuse that itself.
    // The count of one at the end also shows that this attempt stored nothing.
    auto empty = envelope;
    empty.loadout.reset();
    EXPECT_THROW(presets.importPreset("p1", empty), LoadoutSharingError);
    presets.remove(one.id);
    // Removing an id that is already gone neither throws nor touches the second import.
    presets.remove(one.id);
    EXPECT_EQ(presets.fetch("p1").size(), 1u);
}

}  // namespace
}  // namespace orvane
