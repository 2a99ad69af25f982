/*
 * Checks what a money method's detail sheet shows and which loads it starts, against a preview
 * model that counts price requests and session loads. The method is passed straight to the sheet,
 * so the model's own list stays empty and supplies just prices, item names and sessions. Showing
 * the sheet starts the loading, so prices, failures and sessions are set on the model beforehand.
 * Most tests get their answers while events are processed, but the last holds them in a manual
 * executor to control when they arrive.
 */
#include "screens/money/MoneyMethodDetailSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "features/money/PreviewMoneyMakingToolModel.h"
#include "features/prices/GrandExchangeTax.h"
#include "foundation/ManualExecutor.h"
#include "ui/OrvaneSparkline.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A fixed present. Price and session times are set back from it, so an age such as "3m ago" comes
// out the same on each run.
const Instant kSheetNow = Instant{} + std::chrono::hours(24 * 20'000);

// The detail is optional: passing nullopt makes a method without one, for which the sheet shows no
// profit line and asks for no prices.
GameMoneyMethod sheetMethod(std::optional<MoneyMethodDetail> detail) {
    GameMoneyMethod method;
    method.slug = "m";
    method.name = "Method";
    method.gpHrLow = 450'000;
    method.gpHrHigh = 600'000;
    method.category = "combat";
    method.wikiURL = "https://oldschool.runescape.wiki/w/Money_making_guide";
    method.detail = std::move(detail);
    return method;
}

// Returns the texts of the labels with this name in the order findChildren finds them. Comparing
// the whole vector therefore catches missing, extra and misplaced labels, and an empty vector
// means there are none.
std::vector<QString> sheetTexts(const QWidget& root, const char* name) {
    std::vector<QString> texts;
    for (auto* label : root.findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts.push_back(label->text());
    }
    return texts;
}

bool sheetHasText(const QWidget& root, const QString& text) {
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

// One hour with 480,000 gp of loot. The hourly rate is filled in by hand to agree with that and is
// not worked out here.
MethodSessionStat sheetSession(const char* id, Instant startedAt) {
    MethodSessionStat stat;
    stat.sessionID = id;
    stat.startedAt = startedAt;
    stat.hours = 1;
    stat.lootGP = 480'000;
    stat.gpPerHour = 480'000;
    return stat;
}

TEST(MoneyMethodDetailSheet, BandDetailAsksNoPricesButLoadsSessions) {
    MoneyMethodDetail band;
    band.kind = MoneyMethodDetailKind::band;
    PreviewMoneyMakingToolModel model({}, kSheetNow);
    auto method = sheetMethod(band);
    // These names come back in the "no matched sessions" line, as no sessions are stored for the
    // slug "m".
    method.sources.npcNames = {"Name A", "Name B"};
    MoneyMethodDetailSheet sheet(model, {method, EligibilityState::eligible(), std::nullopt});
    sheet.show();
    QApplication::processEvents();
    // A band detail lists no inputs or outputs, so there is nothing to price. Past sessions do not
    // depend on prices and are still loaded.
    EXPECT_EQ(model.priceRequests, 0);
    EXPECT_EQ(model.sessionLoads, 1);
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Band")));
    EXPECT_EQ(sheetTexts(sheet, "money-method-no-io"),
              std::vector<QString>{QStringLiteral("No IO list in content yet (band method or observation-pending).")});
    ASSERT_EQ(sheetTexts(sheet, "money-method-profit").size(), 1u);
    // Just the end of the line is compared, which leaves its opening part free to change.
    EXPECT_TRUE(sheetTexts(sheet, "money-method-profit")[0].endsWith(
        QStringLiteral("\u00b7 at current prices \u2014 n/a (no IO prices) \u00b7 prices not loaded")));
    EXPECT_EQ(sheetTexts(sheet, "money-method-pending"),
              std::vector<QString>{QStringLiteral("Detail observation-pending")});
    EXPECT_EQ(sheetTexts(sheet, "money-method-no-history"),
              std::vector<QString>{QStringLiteral("No matched sessions yet for Name A, Name B.")});
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Pending")));
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Steps not curated yet \u2014 open the wiki guide below.")));
}

TEST(MoneyMethodDetailSheet, IoDetailPricesOutputsAfterTaxAndCountsUnpriced) {
    // The tax settings are shared by the whole process, so they are reset in case an earlier test
    // changed them. The 980 gp below depends on them.
    GrandExchangeTax::resetToBundled();
    MoneyMethodDetail io;
    io.steps = {"Bank", "Walk", "Kill"};
    // Item 1 gets a price and a name below, item 2 gets neither. Item 2 therefore shows as "Item
    // 2" and "Unpriced", and makes the profit line incomplete with 1 unpriced.
    io.outputs = {{1, 0.5}, {2, 1200}};
    PreviewMoneyMakingToolModel model({}, kSheetNow);
    CachedPrice price;
    price.itemID = 1;
    // Outputs are priced at the high side, so this is the side to fill in. The sheet shows 1000
    // less 20 tax, which is 980 gp.
    price.high = 1000;
    price.fetchedAt = kSheetNow - 3min;
    model.prices[1] = price;
    model.itemNames[1] = "Rune bar";
    MoneyMethodDetailSheet sheet(model, {sheetMethod(io), EligibilityState::eligible(), std::nullopt});
    sheet.show();
    QApplication::processEvents();
    // Two outputs, yet one request: the items are asked for together.
    EXPECT_EQ(model.priceRequests, 1);
    EXPECT_EQ(sheetTexts(sheet, "money-io-price"),
              (std::vector<QString>{QStringLiteral("980 gp"), QStringLiteral("Unpriced")}));
    EXPECT_EQ(sheetTexts(sheet, "money-io-quantity"),
              (std::vector<QString>{QStringLiteral("0.5/hr"), QStringLiteral("1200/hr")}));
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Rune bar")));
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Item 2")));
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Price side: inputs at low, outputs at high")));
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("Outputs (post GE tax)")));
    EXPECT_TRUE(sheetTexts(sheet, "money-method-profit")[0].contains(
        QStringLiteral("at current prices incomplete (1 unpriced) \u00b7 prices cached 3m ago")));
    EXPECT_EQ(sheetTexts(sheet, "money-method-step"),
              (std::vector<QString>{QStringLiteral("1. Bank"), QStringLiteral("2. Walk"), QStringLiteral("3. Kill")}));
    // The match is exact, so the step line "3. Kill" cannot satisfy it and a separate label must
    // read "3".
    EXPECT_TRUE(sheetHasText(sheet, QStringLiteral("3")));
    EXPECT_TRUE(sheetTexts(sheet, "money-method-pending").empty());
    EXPECT_TRUE(sheetTexts(sheet, "money-method-price-issue").empty());
}

TEST(MoneyMethodDetailSheet, FailedPricesShowTheIssueAndStillLoadSessions) {
    MoneyMethodDetail io;
    io.inputs = {{1, 10}};
    PreviewMoneyMakingToolModel model({}, kSheetNow);
    // The failure text is shown to the user as it stands, and the input stays unpriced. The
    // session is stored to show that history still loads after prices fail.
    model.priceFailure = "The prices service could not be reached.";
    model.sessionsBySlug["m"] = {sheetSession("s1", kSheetNow - 2h)};
    MoneyMethodDetailSheet sheet(model, {sheetMethod(io), EligibilityState::eligible(), std::nullopt});
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(sheetTexts(sheet, "money-method-price-issue"),
              std::vector<QString>{QStringLiteral("The prices service could not be reached.")});
    EXPECT_EQ(sheetTexts(sheet, "money-io-price"), std::vector<QString>{QStringLiteral("Unpriced")});
    EXPECT_EQ(model.sessionLoads, 1);
    ASSERT_EQ(sheetTexts(sheet, "money-method-history-line").size(), 1u);
    EXPECT_TRUE(
        sheetTexts(sheet, "money-method-history-line")[0].startsWith(QStringLiteral("You've done this ~1 sessions")));
    // A single session gives a history line but no sparkline, while the next test shows that two
    // are enough.
    EXPECT_EQ(sheet.findChild<OrvaneSparkline*>(), nullptr);
}

TEST(MoneyMethodDetailSheet, TwoSessionsDrawTheSparkline) {
    PreviewMoneyMakingToolModel model({}, kSheetNow);
    model.sessionsBySlug["m"] = {sheetSession("s1", kSheetNow - 5h), sheetSession("s2", kSheetNow - 2h)};
    // An empty list of missing requirements stands for unknown ones, which gives the "Requirements
    // unknown" text checked below.
    MoneyMethodDetailSheet sheet(model, {sheetMethod(std::nullopt), EligibilityState::missing({}), std::nullopt});
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(model.priceRequests, 0);
    EXPECT_NE(sheet.findChild<OrvaneSparkline*>(QStringLiteral("money-method-sparkline")), nullptr);
    EXPECT_TRUE(sheetTexts(sheet, "money-method-profit").empty());
    EXPECT_TRUE(
        sheetHasText(sheet, QStringLiteral("Requirements unknown \u2014 add quest progress or refresh Hiscores.")));
}

TEST(MoneyMethodDetailSheet, AnswersArrivingAfterCloseAreDropped) {
    MoneyMethodDetail io;
    io.inputs = {{1, 10}};
    // Holds the model's answers until runUntilIdle is called. It is declared before the model and
    // the sheet so that it outlives both.
    ManualExecutor later;
    PreviewMoneyMakingToolModel model({}, kSheetNow);
    model.answerOn = &later;
    CachedPrice price;
    price.itemID = 1;
    // Inputs are priced at the low side and carry no tax, so 500 appears unchanged once the answer
    // is accepted.
    price.low = 500;
    price.fetchedAt = kSheetNow;
    model.prices[1] = price;
    model.sessionsBySlug["m"] = {sheetSession("s1", kSheetNow - 2h)};
    MoneyMethodDetailSheet sheet(model, {sheetMethod(io), EligibilityState::eligible(), std::nullopt});
    sheet.show();
    QApplication::processEvents();
    // Until the answers come the sheet shows what it has.
    EXPECT_EQ(sheetTexts(sheet, "money-io-price"), std::vector<QString>{QStringLiteral("Unpriced")});
    // Hiding comes before the executor runs, so the answers reach a sheet that is no longer shown.
    // The price must stay "Unpriced" and no history line may appear.
    sheet.hide();
    later.runUntilIdle();
    QApplication::processEvents();
    EXPECT_EQ(model.priceRequests, 1);
    EXPECT_EQ(sheetTexts(sheet, "money-io-price"), std::vector<QString>{QStringLiteral("Unpriced")});
    EXPECT_EQ(sheetTexts(sheet, "money-method-history-line").size(), 0u);

    // Shown again, it loads afresh and keeps what arrives.
    sheet.show();
    later.runUntilIdle();
    later.runUntilIdle();
    QApplication::processEvents();
    // The second showing makes its own request, so the price and history seen here come from that
    // load and not from the answers dropped earlier.
    EXPECT_EQ(model.priceRequests, 2);
    EXPECT_EQ(sheetTexts(sheet, "money-io-price"), std::vector<QString>{QStringLiteral("500 gp")});
    EXPECT_EQ(sheetTexts(sheet, "money-method-history-line").size(), 1u);
}

}  // namespace
}  // namespace orvane
