/*
 * Checks how stored money method rows decode and what the helpers derive from the results. The
 * first two tests edit a one-row pack in SQL and open it again for each fetch, so the values pass
 * through the real reader. The last two build their details and names in memory and need no
 * database.
 */
#include <gtest/gtest.h>

#include "records/money/MoneyMethodDerivedValues.h"
#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

// The ironman flag is 2 here and ironmanOk still reads true, so the stored value need not be 1.
constexpr const char* kMoneyMethodRow =
    "INSERT INTO money_method VALUES ('m', 'M', 1, 2, 'c', 'low', '{\"skills\": {}, \"quests\": []}', 2,"
    " 'https://w/M', NULL, NULL);";

// 'IO' differs from 'io' in case alone, yet it gives no detail, and the broken JSON beside it
// raises no error.
TEST(MoneyMethodRecords, OnlyTheExactKindsGiveADetail) {
    ContentPackFixture pack(std::string(kMoneyMethodRow) +
                            "INSERT INTO money_method_detail VALUES ('m', 'IO', 'not json', '{', '[1]', 'x',"
                            " NULL, NULL);");
    auto methods = pack.open().fetchMoneyMethods();
    ASSERT_EQ(methods.size(), 1U);
    EXPECT_FALSE(methods[0].detail.has_value());
    EXPECT_TRUE(methods[0].ironmanOk);
    EXPECT_TRUE(methods[0].sources.npcNames.empty());

    // The JSON columns are cleared along with the kind change, because a recognised kind has them
    // decoded and malformed text would throw.
    pack.execute(
        "UPDATE money_method_detail SET detail_kind = 'io', steps_json = NULL, inputs_json = NULL,"
        " outputs_json = NULL, xp_json = NULL");
    methods = pack.open().fetchMoneyMethods();
    ASSERT_TRUE(methods[0].detail.has_value());
    EXPECT_EQ(*methods[0].detail, MoneyMethodDetail{});
    EXPECT_FALSE(isObservationPending(*methods[0].detail));
}

TEST(MoneyMethodRecords, SourcesReadAnObjectOnly) {
    const struct {
        const char* sources;
        std::vector<std::string> names;
    } readable[] = {
        {"NULL", {}},
        {"'{}'", {}},
        {"'{\"npcNames\": null, \"other\": 1}'", {}},
        {"'{\"npcNames\": [\"Vorkath\", \" Zulrah \"]}'", {"Vorkath", " Zulrah "}},
    };
    for (const auto& c : readable) {
        SCOPED_TRACE(c.sources);
        ContentPackFixture pack(kMoneyMethodRow);
        // The value is spliced in as SQL, so the text cases carry their own quotes while NULL
        // stays a database null.
        pack.execute(std::string("UPDATE money_method SET sources_json = ") + c.sources);
        EXPECT_EQ(pack.open().fetchMoneyMethods().at(0).sources.npcNames, c.names);
    }
    ContentPackFixture pack(kMoneyMethodRow);
    pack.execute("UPDATE money_method SET sources_json = '[\"Vorkath\"]'");
    // An array is refused even when it holds a name. The message keeps the word requirements_json
    // and puts the actual column after the table name.
    expectGameDatabaseError([&] { pack.open().fetchMoneyMethods(); },
                            "Content database contains invalid requirements_json in money_method.sources_json row m.");
    pack.execute("UPDATE money_method SET sources_json = NULL, intensity = 'AFK'");
    expectGameDatabaseError([&] { pack.open().fetchMoneyMethods(); },
                            "Content database contains unsupported money method intensity: AFK");
}

TEST(MoneyMethodRecords, ObservationPendingFollowsTheNoteOrABareBand) {
    const auto band = [](std::vector<std::string> steps, std::optional<std::string> note) {
        MoneyMethodDetail detail;
        detail.kind = MoneyMethodDetailKind::band;
        detail.steps = std::move(steps);
        detail.varianceNote = std::move(note);
        return detail;
    };
    EXPECT_TRUE(isObservationPending(band({}, std::nullopt)));
    EXPECT_FALSE(isObservationPending(band({"Kill"}, std::nullopt)));
    EXPECT_FALSE(isObservationPending(band({"Kill"}, "swingy")));
    // The marker is matched without regard to case and inside longer text, and it outweighs the
    // listed steps.
    EXPECT_TRUE(isObservationPending(band({"Kill"}, "Rates are Observation-PENDING here")));

    MoneyMethodDetail io;
    io.inputs = {{11, 1}, {22, 2}};
    io.outputs = {{11, 3}};
    EXPECT_FALSE(isObservationPending(io));
    // Inputs come before outputs and repeats are kept, so 11 appears twice.
    EXPECT_EQ(allItemIDs(io), (std::vector<std::int64_t>{11, 22, 11}));
    io.varianceNote = "observation-pending";
    EXPECT_TRUE(isObservationPending(io));
}

TEST(MoneyMethodRecords, LineNamesPreferCoinsThenTheResolvedName) {
    EXPECT_EQ(moneyMethodItemName(995, std::string("Gold")), "Coins");
    EXPECT_EQ(moneyMethodItemName(12, std::string("Logs")), "Logs");
    // Two spaces count as a name; an empty or absent one falls back to the id.
    EXPECT_EQ(moneyMethodItemName(12, std::string("  ")), "  ");
    EXPECT_EQ(moneyMethodItemName(12, std::string()), "Item 12");
    EXPECT_EQ(moneyMethodItemName(12, std::nullopt), "Item 12");
}

}  // namespace
}  // namespace orvane
