/*
 * Tests the reading of hand-drawn supply icons, from a JSON list of palettes and character grids
 * to RGBA pixels and PNG bytes. One test looks at the already built pack, and the others pass
 * small documents to SupplyIcons::read and look at the error text or the icons it returns. Every
 * refusal is expected as a std::runtime_error, and the set of item ids in the list has to match a
 * fixed set of ten.
 */
#include "SupplyIcons.h"

#include <filesystem>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "ingest/PNGImageCheck.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane::contentbuild {
namespace {

// Wraps one grid in a document holding only item 385. Such a list is nine supplies short, so a
// test that uses it relies on the icon's own fault being reported rather than the missing ids.
Json sharkOnly(const Json& grid, const Json& palette = Json{{"k", "#000000"}, {"b", "#808080"}}) {
    return Json{{"icons", Json::array({Json{{"id", 385}, {"name", "Shark"}, {"palette", palette}, {"grid", grid}}})}};
}

// The built pack carries exactly the drill supplies' icons, each a real PNG.
TEST(SupplyIcons, ThePackCarriesTheTenSupplyIcons) {
    const std::filesystem::path packPath(ORVANE_BUILT_GAME_DB);
    // The pack is a product of the build, so a tree without one skips this test instead of failing
    // it.
    if (!std::filesystem::exists(packPath)) {
        GTEST_SKIP() << "no built content pack";
    }
    const SQLiteGameDatabase database(packPath, SQLiteGameDatabase::supportedSchemaVersion);
    std::set<std::int64_t> withIcons;
    for (const GameItem& item : database.fetchItems()) {
        if (item.icon) {
            withIcons.insert(item.id);
            const std::string_view bytes(reinterpret_cast<const char*>(item.icon->data()), item.icon->size());
            EXPECT_TRUE(PNGImageCheck::isDecodable(bytes)) << item.id;
        }
    }
    // Comparing whole sets catches both a supply without an icon and an icon on an item outside
    // the ten.
    EXPECT_EQ(withIcons, (std::set<std::int64_t>{385, 3144, 6685, 6687, 6689, 6691, 3024, 3026, 3028, 3030}));
}

TEST(SupplyIcons, AMalformedIconNamesItsItem) {
    const Json palette{{"k", "#000000"}, {"b", "#808080"}};
    struct Case {
        Json document;
        std::string_view why;
    };
    // Rows are counted from one in the messages: in the first case "kb" is the second row and has
    // 2 pixels where the row above has 3. The empty grid has no row to blame, so only the word
    // "grid" is looked for.
    const Case cases[] = {
        {sharkOnly(Json::array({"kbk", "kb"})), "row 2 has 2 pixels"},
        {sharkOnly(Json::array({"kbk", "kzk"})), "uses \"z\""},
        {sharkOnly(Json::array()), "grid"},
        {sharkOnly(Json::array({"kbk"}), Json{{"k", "black"}}), "palette entry \"k\""},
        {sharkOnly(Json::array({"kbk", 7}), palette), "row 2 is not text"},
    };
    for (const Case& c : cases) {
        try {
            SupplyIcons::read(c.document);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.why;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("item 385 (Shark)"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(SupplyIcons, TheListMustMatchTheDrillsSupplies) {
    const Json grid = Json::array({"kb"});
    const Json palette{{"k", "#000000"}, {"b", "#808080"}};
    const auto entry = [&](std::int64_t id) {
        return Json{{"id", id}, {"name", "Item"}, {"palette", palette}, {"grid", grid}};
    };
    // Nine of the ten: the missing one is named.
    Json nine = Json::array();
    for (const std::int64_t id : {385, 3144, 6685, 6687, 6689, 6691, 3024, 3026, 3028}) {
        nine.push_back(entry(id));
    }
    // The inner catch looks at the message and throws again, because EXPECT_THROW must still see
    // the exception. If read accepted the list, no catch would run and EXPECT_THROW itself would
    // fail.
    EXPECT_THROW(
        {
            try {
                SupplyIcons::read(Json{{"icons", nine}});
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("3030"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
    // Ten entries again, but 995 stands where 3030 should be, so a check of the count alone would
    // let this list through.
    Json stranger = nine;
    stranger.push_back(entry(995));
    EXPECT_THROW(SupplyIcons::read(Json{{"icons", stranger}}), std::runtime_error);

    Json ten = nine;
    ten.push_back(entry(3030));
    const auto icons = SupplyIcons::read(Json{{"icons", ten}});
    ASSERT_EQ(icons.size(), 10u);
    const auto png = icons.front().png();
    EXPECT_TRUE(PNGImageCheck::isDecodable(std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    // The grid "kb" is one row of two pixels: k is #000000, giving 0, 0, 0, and b is #808080,
    // giving 128, 128, 128, each followed by a full alpha of 255.
    EXPECT_EQ(icons.front().rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 128, 128, 128, 255}));
}

}  // namespace
}  // namespace orvane::contentbuild
