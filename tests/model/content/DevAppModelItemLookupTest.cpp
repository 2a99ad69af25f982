/*
 * Checks how the app model finds an item's name, its buy limit and its search matches when several
 * sources could answer. The fixture builds a pack, wraps the opened database in a counting layer
 * and starts the model on it, or starts the model without a pack. Bank names and extra items are
 * then set on the model directly. The counter shows whether an answer came from the catalogue or
 * from memory, which the returned value alone could not tell.
 */
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"
#include "support/ForwardingGameDatabase.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// Counts the catalogue reads the model makes itself and refuses one query
// the way the full-text engine refuses a malformed one.
class CountingLookupPack final : public testing::ForwardingGameDatabase {
public:
    using ForwardingGameDatabase::ForwardingGameDatabase;
    // Counts the call and then forwards it, so the answer is the real pack's and only the number
    // of reads is added.
    std::optional<ItemCatalogEntry> itemCatalogEntry(std::int64_t id) const override {
        ++catalogEntryReads;
        return ForwardingGameDatabase::itemCatalogEntry(id);
    }
    std::vector<ItemCatalogEntry> searchItemCatalog(std::string_view query, std::int64_t limit) const override {
        // The throw comes before the real pack is reached, so the failure does not depend on which
        // query texts the search engine rejects.
        if (query == "refused") {
            throw std::runtime_error("fts5: syntax error near \"\"");
        }
        return ForwardingGameDatabase::searchItemCatalog(query, limit);
    }
    // Mutable because the lookups that raise it are const, and atomic so that calls from different
    // threads are all counted.
    mutable std::atomic<int> catalogEntryReads{0};
};

// Items 4151 and 12000 have empty names, so their names must come from another source. Item 11802
// has a name but no buy limit, which sends only the limit lookup to the catalogue. Item 4151 has
// the limit 70 in both tables.
constexpr const char* kLookupPackRows =
    "INSERT INTO item VALUES (995, 'Gold coins', 'coins', 0, NULL, NULL, 'https://w/Coins', NULL);"
    "INSERT INTO item VALUES (4151, '', 'abyssal-whip', 1, 72000, 70, 'https://w/Whip', NULL);"
    "INSERT INTO item VALUES (12000, '', 'mystery', 0, NULL, NULL, 'https://w/Mystery', NULL);"
    "INSERT INTO item VALUES (11802, 'Armadyl godsword', 'ags', 1, NULL, NULL, 'https://w/AGS', NULL);"
    "INSERT INTO item_catalog VALUES (4151, 'Catalogue whip', 1, 70, NULL, NULL, NULL, '2026-06-21');"
    "INSERT INTO item_catalog VALUES (12000, 'Catalogue mystery', 0, NULL, NULL, NULL, NULL, '2026-06-21');"
    "INSERT INTO item_catalog VALUES (11802, 'Armadyl godsword', 1, 8, NULL, NULL, NULL, '2026-06-21');"
    "INSERT INTO search_index VALUES ('item_catalog', '11802', 'Armadyl godsword', '');"
    "INSERT INTO search_index VALUES ('item_catalog', '4151', 'Catalogue whip', '');";

class DevAppModelItemLookup : public ::testing::Test {
protected:
    // Must be called once at the start of a test, since the model is built here. Without a pack,
    // counting stays null and must not be read.
    void start(bool withPack) {
        auto collaborators = harness.collaborators();
        if (withPack) {
            harness.bundleGameDatabase(pack.file());
            collaborators.openGameDatabase = [this](const std::filesystem::path& path,
                                                    std::string_view version) -> std::shared_ptr<GameDatabase> {
                counting = std::make_shared<CountingLookupPack>(std::make_shared<SQLiteGameDatabase>(path, version));
                return counting;
            };
        }
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        harness.run(model->bootstrap());
    }
    std::vector<ItemCatalogEntry> search(std::string query) {
        // Starts with one blank entry, so an empty result proves that the search answered and
        // replaced it.
        std::vector<ItemCatalogEntry> found{ItemCatalogEntry{}};
        // The model, text and output go in as parameters because a coroutine keeps those in its
        // own frame, while captures would stay in the lambda object.
        harness.run([](DevAppModel& model, std::string text, std::vector<ItemCatalogEntry>& out) -> Task<void> {
            out = co_await model.searchItemCatalog(std::move(text), 10);
        }(*model, std::move(query), found));
        return found;
    }

    testing::ContentPackFixture pack{kLookupPackRows};
    DevAppModelHarness harness;
    std::shared_ptr<CountingLookupPack> counting;
    // Declared last and so destroyed first, while the harness and the pack it works with still
    // exist.
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelItemLookup, NamesComeFromThePackThenBankCapturesThenTheCatalogue) {
    start(true);
    // Item 11802 is given a bank name as well, to show that the pack's own name wins; 4151 has
    // none in the pack, so its bank name beats the catalogue's.
    model->bankValueModel().bankItemNames.set({{4151, "Abyssal whip"}, {11802, "Bank godsword"}});
    // The pack calls this item Gold coins, yet the answer is the fixed name that is also given
    // without a pack.
    EXPECT_EQ(model->itemDisplayName(995), "Coins");
    EXPECT_EQ(model->itemDisplayName(11802), "Armadyl godsword");
    EXPECT_EQ(model->itemDisplayName(4151), "Abyssal whip");
    EXPECT_EQ(model->itemDisplayName(12000), "Catalogue mystery");
    EXPECT_EQ(model->itemDisplayName(123456), "Item 123456");

    // The first entry with the id decides, even with an empty name.
    auto items = model->items();
    GameItem unnamed;
    unnamed.id = 777;
    auto later = unnamed;
    later.name = "Later";
    items.push_back(unnamed);
    items.push_back(later);
    model->items.set(std::move(items));
    EXPECT_EQ(model->itemDisplayName(777), "Item 777");
}

TEST_F(DevAppModelItemLookup, WithoutAPackNamesFallBack) {
    start(false);
    EXPECT_EQ(model->itemDisplayName(995), "Coins");
    EXPECT_EQ(model->itemDisplayName(4151), "Item 4151");
    EXPECT_EQ(model->catalogBuyLimit(4151), std::nullopt);
}

TEST_F(DevAppModelItemLookup, CatalogueBuyLimitIsMemoisedAndPublishedAfterThePass) {
    start(true);
    std::vector<std::map<std::int64_t, std::int64_t>> heard;
    auto connection = model->catalogBuyLimits.observe([&](const auto& limits) { heard.push_back(limits); });

    // The pack's item row already holds this limit, so the catalogue is not read.
    EXPECT_EQ(model->catalogBuyLimit(4151), 70);
    EXPECT_EQ(counting->catalogEntryReads, 0);

    // The item row has no limit, so this call reads the catalogue once and keeps the 8; the repeat
    // below is answered from memory and the count stays at 1.
    EXPECT_EQ(model->catalogBuyLimit(11802), 8);
    EXPECT_EQ(counting->catalogEntryReads, 1);
    // Asked while a screen draws: nobody hears of it yet.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(model->catalogBuyLimit(11802), 8);
    EXPECT_EQ(counting->catalogEntryReads, 1);
    // The new limit is published by work queued for later, so the executors have to run before the
    // observer hears of it.
    ASSERT_TRUE(harness.drainUntil([&] { return !heard.empty(); }));
    // Item 4151 is missing from the map because its limit did not come from the catalogue.
    EXPECT_EQ(heard.back(), (std::map<std::int64_t, std::int64_t>{{11802, 8}}));
    EXPECT_EQ(model->catalogBuyLimits(), heard.back());

    // No limit anywhere: nothing is kept, so each call asks again.
    EXPECT_EQ(model->catalogBuyLimit(12000), std::nullopt);
    EXPECT_EQ(model->catalogBuyLimit(12000), std::nullopt);
    // One read for item 11802 and two for item 12000 make three.
    EXPECT_EQ(counting->catalogEntryReads, 3);
}

TEST_F(DevAppModelItemLookup, SearchGivesMatchesOrNothing) {
    start(true);
    const auto found = search("godsword");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].itemId, 11802);
    EXPECT_EQ(found[0].buyLimit, 8);
    // The exception thrown by the pack ends inside the model, and the caller sees an empty list.
    EXPECT_TRUE(search("refused").empty());
}

TEST_F(DevAppModelItemLookup, SearchWithoutAPackIsEmpty) {
    start(false);
    EXPECT_TRUE(search("godsword").empty());
}

}  // namespace
}  // namespace orvane
