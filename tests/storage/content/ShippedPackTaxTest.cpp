#include <gtest/gtest.h>

#include <filesystem>

#include "features/prices/GrandExchangeTax.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {
namespace {

// Start-up replaces the built-in tax rules with the pack's, so the pack must
// charge what the game charges: every built-in exemption is in it too.
class ShippedPackTax : public ::testing::Test {
protected:
    void TearDown() override { GrandExchangeTax::resetToBundled(); }
};

TEST_F(ShippedPackTax, ThePacksRulesKeepEveryExemptionTheGameGrants) {
    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    if (!std::filesystem::exists(pack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    const SQLiteGameDatabase database(pack, SQLiteGameDatabase::supportedSchemaVersion);
    const auto rules = database.fetchGETaxRules();
    ASSERT_TRUE(rules);
    for (const auto id : GrandExchangeTax::bundledRules().exemptItemIDs) {
        EXPECT_TRUE(rules->exemptItemIDs.contains(id)) << id;
    }
    ASSERT_TRUE(GrandExchangeTax::install(*rules));

    struct Case {
        std::int64_t itemID;
        const char* name;
    };
    for (const auto& c :
         {Case{3008, "Energy potion(4)"}, Case{3010, "Energy potion(3)"}, Case{3012, "Energy potion(2)"},
          Case{3014, "Energy potion(1)"}, Case{3853, "Games necklace(8)"}}) {
        EXPECT_EQ(GrandExchangeTax::taxPerItem(200, c.itemID), 0) << c.name;
        EXPECT_EQ(GrandExchangeTax::postTaxMargin(200, 180, c.itemID), 20) << c.name;
    }
    // A taxed item still pays.
    EXPECT_EQ(GrandExchangeTax::taxPerItem(200, 4151), 4);
    // The caption's revision is the wiki page revision the list was checked against, not a date.
    EXPECT_EQ(GrandExchangeTax::sourceRevision(), GrandExchangeTax::bundledRules().sourceRevision);
}

}  // namespace
}  // namespace orvane
