/*
 * Checks how a gear picker selects, orders and words the items offered for one equipment slot. The
 * filter tests share a fixture: a test edits a request, runs the filter over the fixture's current
 * list and compares the resulting ids in order. A catalogue built once is held against fresh
 * filter runs, so both paths must agree. The remaining tests cover the stat difference line, the
 * button and message texts, and a search state whose tokens decide which answer may write.
 */
#include <gtest/gtest.h>

#include "features/dps/GearSlotPickerContent.h"
#include "features/dps/GearSlotPickerLogic.h"

namespace orvane {
namespace {

using GearSlotPickerLogic::FilterRequest;

// Flags are passed as JSON text, such as ["ammo_dart"], and stay unset by default. An empty name
// is allowed, which lets a test reach the "Item 5" style of fallback.
GameItemStats pickerItem(std::int64_t id, std::string name, DpsEquipmentSlot slot, bool unverified = false,
                         std::optional<std::string> flags = std::nullopt) {
    GameItemStats item;
    item.itemID = id;
    item.name = std::move(name);
    item.slot = slot;
    item.unverified = unverified;
    item.flagsJSON = std::move(flags);
    return item;
}

// Keeps the candidates' order, so comparing two id lists checks the sorting as well as the
// selection.
std::vector<std::int64_t> pickerIDs(const GearSlotPickerLogic::FilterResult& result) {
    std::vector<std::int64_t> ids;
    for (const auto& candidate : result.candidates) {
        ids.push_back(candidate.stats.itemID);
    }
    return ids;
}

// GoogleTest builds a new fixture object for each test, so a test may replace or clear the item
// list without affecting the others.
class GearSlotPickerLogicTest : public ::testing::Test {
protected:
    // Reads the list at the moment of the call, so a test that swaps the items must do it before
    // running the filter.
    GearSlotPickerLogic::FilterResult run(const FilterRequest& request) const {
        return GearSlotPickerLogic::filter(stats, request, order);
    }
    // Slugs are given for items 1 to 3 alone. Ownership and "item" search hits are expressed as
    // slugs, so this map is what ties them back to item ids.
    FilterRequest headRequest() const {
        FilterRequest request;
        request.slot = DpsEquipmentSlot::head;
        request.slugByItemID = {{1, "zamorak-helm"}, {2, "berserker-helm"}, {3, "adamant-helm"}};
        return request;
    }

    LocalizedNameOrder order{std::string("en_US")};
    // The last three entries each probe one rule: 4 is unverified, 5 has no name and 6 belongs to
    // another slot. The helmets are not listed in name order, so an unsorted result would show.
    std::vector<GameItemStats> stats{
        pickerItem(1, "zamorak helm", DpsEquipmentSlot::head),
        pickerItem(2, "Berserker helm", DpsEquipmentSlot::head),
        pickerItem(3, "Adamant helm", DpsEquipmentSlot::head),
        pickerItem(4, "Unchecked helm", DpsEquipmentSlot::head, true),
        pickerItem(5, "", DpsEquipmentSlot::head),
        pickerItem(6, "Rune scimitar", DpsEquipmentSlot::weapon),
    };
};

TEST_F(GearSlotPickerLogicTest, BlankQueryOffersTheSlotByNameWithOwnedFirst) {
    auto request = headRequest();
    // Spaces and a line break count as no query, so the whole slot is offered: Adamant, Berserker,
    // Item 5, zamorak. Item 4 is left out but counted, and item 6 is left out without being
    // counted.
    request.query = "   \n";
    EXPECT_EQ(pickerIDs(run(request)), (std::vector<std::int64_t>{3, 2, 5, 1}));
    EXPECT_EQ(run(request).hiddenUnverifiedCount, 1);
    EXPECT_EQ(run(request).candidates[2].name, "Item 5");

    // Owning item 1 moves it from last to first, while the others keep their name order behind it.
    request.ownedSlugs = std::set<std::string>{"zamorak-helm"};
    const auto owned = run(request);
    EXPECT_EQ(pickerIDs(owned), (std::vector<std::int64_t>{1, 3, 2, 5}));
    EXPECT_TRUE(owned.candidates[0].isOwned);
    EXPECT_FALSE(owned.candidates[3].isOwned);
}

// An item stays if its name contains the query or a search hit points at it. The hidden count
// describes the slot and not the query, so it remains 1 even where "nothing" matches no name.
TEST_F(GearSlotPickerLogicTest, QueryMatchesHitsOrNameContainsAndKeepsTheHiddenCount) {
    struct Case {
        std::string query;
        std::vector<GameSearchResult> hits;
        std::vector<std::int64_t> expected;
    };
    // A catalogue hit carries an item id as text, and "+2" reads as 2 while "2x" is refused as a
    // whole. An "item" hit goes through the slug map, so an unknown slug yields nothing. A "boss"
    // hit is ignored although its key "3" would be a valid item id.
    const std::vector<Case> cases{
        {"HELM", {}, {3, 2, 1}},
        {"item 5", {}, {5}},
        {"nothing", {{"item_catalog", "+2", "x"}}, {2}},
        {"nothing", {{"item", "adamant-helm", "x"}}, {3}},
        {"nothing", {{"item_catalog", "2x", "x"}, {"item", "no-such-slug", "x"}, {"boss", "3", "x"}}, {}},
    };
    for (const auto& c : cases) {
        auto request = headRequest();
        request.query = c.query;
        request.searchHits = c.hits;
        const auto result = run(request);
        EXPECT_EQ(pickerIDs(result), c.expected) << c.query;
        EXPECT_EQ(result.hiddenUnverifiedCount, 1) << c.query;
    }
}

// With no owned set there is nothing to check ownership against, so the owned filter gives an
// empty list instead of falling back to the full slot.
TEST_F(GearSlotPickerLogicTest, OwnedOnlyWithoutOwnedSetIsEmpty) {
    auto request = headRequest();
    request.ownedOnly = true;
    EXPECT_TRUE(run(request).candidates.empty());
    request.ownedSlugs = std::set<std::string>{"berserker-helm"};
    EXPECT_EQ(pickerIDs(run(request)), (std::vector<std::int64_t>{2}));
}

TEST_F(GearSlotPickerLogicTest, DartsJoinTheAmmoSlotOnlyUnderABlowpipe) {
    // The dart's own slot is weapon, so a plain slot comparison would leave it out of the ammo
    // list. Its flag together with the worn weapon's flag is what lets it in.
    stats = {pickerItem(10, "Amethyst dart", DpsEquipmentSlot::weapon, false, R"(["ammo_dart"])"),
             pickerItem(11, "Rune arrow", DpsEquipmentSlot::ammo)};
    FilterRequest request;
    request.slot = DpsEquipmentSlot::ammo;
    EXPECT_EQ(pickerIDs(run(request)), (std::vector<std::int64_t>{11}));
    request.weapon = pickerItem(12, "Toxic blowpipe", DpsEquipmentSlot::weapon, false, R"(["blowpipe"])");
    EXPECT_EQ(pickerIDs(run(request)), (std::vector<std::int64_t>{10, 11}));
    // The second weapon shows that wearing just any ranged weapon is not enough: the darts leave
    // again once the blowpipe flag is gone.
    request.weapon = pickerItem(13, "Magic shortbow", DpsEquipmentSlot::weapon, false, R"(["uses_arrows"])");
    EXPECT_EQ(pickerIDs(run(request)), (std::vector<std::int64_t>{11}));
}

TEST_F(GearSlotPickerLogicTest, EqualNamesKeepListOrderAndTheLimitCutsAfterSorting) {
    stats.clear();
    // Even ids are named "Same" and odd ids "Zeta", 100 of each, interleaved so that sorting has
    // to move them.
    for (std::int64_t id = 1; id <= 200; ++id) {
        stats.push_back(pickerItem(id, id % 2 == 0 ? "Same" : "Zeta", DpsEquipmentSlot::ring));
    }
    FilterRequest request;
    request.slot = DpsEquipmentSlot::ring;
    request.limit = 80;
    // Sorted first, the 80 places go to the even ids 2, 4 and so on up to 80 * 2 = 160. Cutting
    // before sorting would keep ids 1 to 80 and end on a "Zeta".
    const auto result = run(request);
    ASSERT_EQ(result.candidates.size(), 80u);
    EXPECT_EQ(result.candidates.front().stats.itemID, 2);
    EXPECT_EQ(result.candidates[1].stats.itemID, 4);
    EXPECT_EQ(result.candidates.back().stats.itemID, 160);
}

// The popup orders its slot once and answers every key press from it: each
// answer, typed in sequence, is what a request made afresh for it gives.
TEST_F(GearSlotPickerLogicTest, OneCatalogueAnswersEachKeyPressAsAFreshFilter) {
    auto base = headRequest();
    base.ownedSlugs = std::set<std::string>{"berserker-helm"};
    // Slot, slugs and owned set are fixed here. Query, hits, the owned filter and the limit arrive
    // with each call.
    const GearSlotPickerLogic::Catalogue catalogue(stats, base, order);
    struct Press {
        std::string query;
        std::vector<GameSearchResult> hits;
        bool ownedOnly;
        std::int64_t limit;
    };
    // The sequence narrows, misses, widens and changes case, so an answer that depended on the
    // previous key press would differ from the fresh one. It also includes a limit of 0.
    const std::vector<Press> presses{
        {"h", {}, false, 80},        {"he", {{"item", "zamorak-helm", "x"}}, false, 80},
        {"zzz", {{"item", "zamorak-helm", "x"}}, false, 80}, {"helm", {}, true, 80},
        {"", {}, false, 2},          {"ADAMANT", {}, false, 80},
        {"helm", {}, false, 0},
    };
    for (const auto& press : presses) {
        auto request = base;
        request.query = press.query;
        request.searchHits = press.hits;
        request.ownedOnly = press.ownedOnly;
        request.limit = press.limit;
        EXPECT_EQ(catalogue.filter(press.query, press.hits, press.ownedOnly, press.limit), run(request))
            << press.query;
    }
    // Fixed ids back up the comparison above, which alone would also hold if both paths were wrong
    // in the same way. With a limit of 2 the owned item 2 comes first, then Adamant.
    EXPECT_EQ(pickerIDs(catalogue.filter("zzz", {{"item", "zamorak-helm", "x"}}, false, 80)),
              (std::vector<std::int64_t>{1}));
    EXPECT_EQ(pickerIDs(catalogue.filter("", {}, false, 2)), (std::vector<std::int64_t>{2, 3}));
}

TEST_F(GearSlotPickerLogicTest, StatDeltaLineListsTheNineBonusesSigned) {
    GameItemStats current;
    current.bonuses.attack.stab = 10;
    current.bonuses.prayer = 3;
    GameItemStats candidate;
    candidate.bonuses.attack.stab = 15;
    // Each figure is candidate minus current: 15 - 10 gives +5 stab and 0 - 3 gives -3 pray.
    // Bonuses that do not change are left out.
    EXPECT_EQ(GearSlotPickerLogic::statDeltaLine(current, candidate), "+5 stab \u00B7 -3 pray");

    GameItemStats defenceOnly = current;
    // Defence is not among the listed bonuses, so even a gain of 40 reads as no change.
    defenceOnly.bonuses.defence.slash = 40;
    EXPECT_EQ(GearSlotPickerLogic::statDeltaLine(current, defenceOnly), "No stat change");

    GameItemStats everything;
    everything.bonuses.attack = {1, 2, 3, 4, 5};
    everything.bonuses.strength = 6;
    everything.bonuses.rangedStrength = 7;
    // Magic damage is stored in tenths, so 80 is shown as +8. With nothing worn, the current side
    // counts as zero throughout.
    everything.bonuses.magicDamageTenths = 80;
    everything.bonuses.prayer = -9;
    EXPECT_EQ(GearSlotPickerLogic::statDeltaLine(std::nullopt, everything),
              "+1 stab \u00B7 +2 slash \u00B7 +3 crush \u00B7 +4 magic \u00B7 +5 range \u00B7 +6 str \u00B7 +7 rstr "
              "\u00B7 +8 mdmg \u00B7 -9 pray");
}

TEST(GearSlotPickerLogicContentTest, TitlesMessagesAndFooter) {
    const std::vector<GameItemStats> stats{pickerItem(7, "", DpsEquipmentSlot::head)};
    std::map<std::int64_t, GameItem> items;
    items[7].name = "Catalogue helm";
    // Id 0 stands for an empty slot. Item 7 has a blank name in the stats, so the title comes from
    // the item map, and 123 is in neither source and falls back to its number.
    EXPECT_EQ(GearSlotPickerContent::buttonTitle(0, stats, items, {}), "Empty");
    EXPECT_EQ(GearSlotPickerContent::buttonTitle(7, stats, items, {}), "Catalogue helm");
    EXPECT_EQ(GearSlotPickerContent::buttonTitle(123, stats, items, {}), "Item 123");

    // The arguments overlap on purpose to fix the precedence: the owned filter wins over
    // everything, a blank query wins over a running search, and the search text comes before "No
    // matches."
    EXPECT_EQ(GearSlotPickerContent::emptyMessage(true, "x", true), "No owned items match this slot.");
    EXPECT_EQ(GearSlotPickerContent::emptyMessage(false, "  ", true), "No verified items for this slot yet.");
    EXPECT_EQ(GearSlotPickerContent::emptyMessage(false, "x", true), "Searching\u2026");
    EXPECT_EQ(GearSlotPickerContent::emptyMessage(false, "x", false), "No matches.");

    EXPECT_EQ(GearSlotPickerContent::unverifiedFooter(0), std::nullopt);
    EXPECT_EQ(GearSlotPickerContent::unverifiedFooter(1), "1 unverified item hidden from this picker.");
    EXPECT_EQ(GearSlotPickerContent::unverifiedFooter(3), "3 unverified items hidden from this picker.");
    EXPECT_EQ(GearSlotPickerContent::searchPlaceholder(DpsEquipmentSlot::head), "Search head\u2026");
    EXPECT_EQ(GearSlotPickerContent::ownedToolTip(false), "Owned filter needs a gear or bank capture.");
}

// The note and the warning exclude each other in the ammo slot: a dart gives the strength note,
// while a bolt gives the warning and no note. In another slot the note stays away even with valid
// darts.
TEST(GearSlotPickerLogicContentTest, BlowpipeNoteGivesWayToTheAmmoBanner) {
    const auto blowpipe = pickerItem(1, "Toxic blowpipe", DpsEquipmentSlot::weapon, false, R"(["blowpipe"])");
    auto dart = pickerItem(2, "Amethyst dart", DpsEquipmentSlot::weapon, false, R"(["ammo_dart"])");
    dart.bonuses.rangedStrength = 28;
    const auto bolt = pickerItem(3, "Rune bolts", DpsEquipmentSlot::ammo, false, R"(["ammo_bolt"])");
    EXPECT_EQ(GearSlotPickerContent::blowpipeNote(DpsEquipmentSlot::ammo, blowpipe, dart),
              "Blowpipe uses dart ranged strength +28.");
    EXPECT_EQ(GearSlotPickerContent::blowpipeNote(DpsEquipmentSlot::head, blowpipe, dart), std::nullopt);
    EXPECT_TRUE(GearSlotPickerContent::ammoWarning(DpsEquipmentSlot::ammo, blowpipe, bolt).has_value());
    EXPECT_EQ(GearSlotPickerContent::blowpipeNote(DpsEquipmentSlot::ammo, blowpipe, bolt), std::nullopt);
}

// Beginning a search hands out a token, and finishing needs the newest one. A late answer for
// "rune" is refused and leaves both the hits and the searching flag as they were, because "rune
// sc" is still pending.
TEST(GearSlotPickerLogicContentTest, OnlyTheNewestSearchWrites) {
    GearSlotPickerContent::SearchState state;
    const auto first = state.begin("rune");
    const auto second = state.begin("rune sc");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(state.finish(*first, {{"item", "old", "Old"}}));
    EXPECT_TRUE(state.hits().empty());
    EXPECT_TRUE(state.isSearching());
    EXPECT_TRUE(state.finish(*second, {{"item", "new", "New"}}));
    EXPECT_EQ(state.hits().size(), 1u);
    EXPECT_FALSE(state.isSearching());

    // A blank query starts no search and returns no token, but it still clears the hits left by
    // the previous one.
    EXPECT_EQ(state.begin("   "), std::nullopt);
    EXPECT_TRUE(state.hits().empty());
    EXPECT_FALSE(state.isSearching());
}

}  // namespace
}  // namespace orvane
