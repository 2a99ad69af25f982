/*
 * Drives the watchlist page, its rows and its two sheets with simulated keys and clicks, then
 * compares the visible texts and the calls a fixture model recorded. Tests change the model and
 * call refresh() to bring the page up to date, while an open detail sheet is expected to follow
 * published prices by itself. Auto-refresh runs on a hand-operated timer, so no test waits for
 * real time. Preferences go to a file in a temporary directory, which keeps one test's switch from
 * reaching the next.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "features/watchlist/WatchlistAlert.h"
#include "features/watchlist/WatchlistPageContent.h"
#include "foundation/UserDefaults.h"
#include "screens/watchlist/GEItemDetailSheet.h"
#include "screens/watchlist/GEWatchlistView.h"
#include "screens/watchlist/WatchlistAddItemSheet.h"
#include "screens/watchlist/WatchlistAlertControls.h"
#include "screens/watchlist/WatchlistCatalogResultRow.h"
#include "screens/watchlist/WatchlistItemRow.h"
#include "screens/watchlist/WatchlistRowGrid.h"
#include "screens/wiki/WikiOpenButton.h"
#include "support/KitTypeface.h"
#include "support/WatchlistPageFixture.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSparkline.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using testing::FixtureWatchlistPageModel;
using AlertUpdate = FixtureWatchlistPageModel::AlertUpdate;

// Pending events run first so that deferred layout and text changes have landed. Visibility is
// judged relative to the root, so a row can be checked without regard to its own ancestors. Only
// labels are collected: the texts of buttons and input fields do not appear.
QStringList watchlistVisibleTexts(const QWidget& root) {
    QApplication::processEvents();
    QStringList texts;
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&root)) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

// A timer the test runs out by hand.
class HandWatchlistTimer final : public WatchlistRefreshTimer {
public:
    // Starting again while active just replaces the interval. No time passes by itself; elapse()
    // in the fixture plays the timeout.
    void start(std::chrono::seconds interval) override {
        active = true;
        last = interval;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    bool active = false;
    std::chrono::seconds last{0};
};

// GoogleTest builds a new instance for each test, so recorded calls, stored defaults and timer
// state start fresh. The page is a local of the test body and goes away before the model, defaults
// and timer it was given.
class GEWatchlistViewTest : public ::testing::Test {
protected:
    // Relies on dir being declared before defaults: members are built in declaration order, and
    // the path must exist when this initializer reads it.
    GEWatchlistViewTest() : defaults(std::filesystem::path(dir.path().toStdString()) / "defaults.json") {}

    // Brings a page to the state a user would see. The application state is reported by hand
    // because a test run cannot count on being the front application, and auto-refresh depends on
    // it.
    std::unique_ptr<GEWatchlistView> makePage(int width = 1000) {
        // The timer is passed by address and stays owned by the fixture, so tests can inspect it
        // while the page uses it.
        auto page = std::make_unique<GEWatchlistView>(model, defaults, nullptr, &timer);
        page->resize(width, 900);
        page->show();
        page->applicationStateChanged(Qt::ApplicationActive);
        QApplication::processEvents();
        page->refresh();
        return page;
    }

    // The timer ran out, as the QTimer would only while running.
    void elapse(GEWatchlistView& page) {
        // A stopped timer does nothing, which is how the tests show that a pause works. The flag
        // is cleared before firing because timerFired() may start the timer again; clearing it
        // afterwards would wipe out that restart.
        if (timer.active) {
            timer.active = false;
            page.autoRefresh().timerFired();
        }
    }

    QTemporaryDir dir;
    UserDefaults defaults;
    FixtureWatchlistPageModel model;
    HandWatchlistTimer timer;
};

TEST_F(GEWatchlistViewTest, RowsKeepTheModelOrderAndShowWhatEachPriceHas) {
    auto page = makePage();
    // Showing the page and the explicit refresh() in makePage() together cause just one load.
    EXPECT_EQ(model.loads, 1);
    ASSERT_NE(page->grid(), nullptr);
    const auto& rows = page->grid()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->itemID(), 4151);
    EXPECT_EQ(rows[1]->itemID(), 561);
    EXPECT_EQ(rows[2]->itemID(), 2);
    EXPECT_EQ(testing::controlsOutsideKitTypeface(*page), std::vector<std::string>{});

    const auto whip = watchlistVisibleTexts(*rows[0]);
    EXPECT_TRUE(whip.contains(QStringLiteral("Buy 1K gp")));
    EXPECT_TRUE(whip.contains(QStringLiteral("Sell 900 gp")));
    // 1000 - 900 leaves a margin of 100, a tax of 20 leaves 80, and 80 / 900 is 8.89 percent,
    // shown as 8.9%.
    EXPECT_TRUE(whip.contains(QString::fromUtf8("Margin 100 gp \u00b7 post-tax 80 gp \u00b7 ROI 8.9% \u00b7 BL 70")));
    EXPECT_NE(rows[0]->sparkline(), nullptr);

    // High only: the Buy figure, no margin line.
    const auto rune = watchlistVisibleTexts(*rows[1]);
    EXPECT_TRUE(rune.contains(QStringLiteral("Buy 180 gp")));
    // findChild() also finds hidden widgets, so a null result means the label was not created at
    // all, not merely hidden.
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("watchlist-margin")), nullptr);
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("watchlist-sell")), nullptr);

    // A series that is not JSON: no sparkline, the figures stay.
    EXPECT_EQ(rows[2]->sparkline(), nullptr);
    const auto balls = watchlistVisibleTexts(*rows[2]);
    EXPECT_TRUE(
        balls.contains(QString::fromUtf8("Margin 40 gp \u00b7 post-tax 32 gp \u00b7 ROI 8.4% \u00b7 BL 11,000")));
}

TEST_F(GEWatchlistViewTest, EmptyWatchlistAlertsAndIssueBanner) {
    auto page = makePage();
    EXPECT_EQ(page->alertsPanel(), nullptr);
    EXPECT_EQ(page->issueBanner(), nullptr);

    // Alerts and the issue are set directly on the model, and the panels are looked for only after
    // refresh(). Before that, both accessors returned null.
    model.watchlist().watchlistAlerts.set({WatchlistAlert{.itemID = 4151,
                                                          .itemName = "Abyssal whip",
                                                          .direction = WatchlistAlertDirection::above,
                                                          .threshold = 900,
                                                          .observedPrice = 1'000}});
    model.watchlist().watchlistIssue.set(std::string("The prices service answered 503."));
    page->refresh();
    ASSERT_NE(page->alertsPanel(), nullptr);
    EXPECT_TRUE(watchlistVisibleTexts(*page->alertsPanel()).contains(QStringLiteral("Threshold alerts")));
    ASSERT_NE(page->issueBanner(), nullptr);
    const auto texts = watchlistVisibleTexts(*page);
    EXPECT_TRUE(texts.contains(QStringLiteral("Prices unavailable")));
    EXPECT_TRUE(texts.contains(QStringLiteral("The prices service answered 503.")));

    model.watchlist().watchlistItems.set({});
    page->refresh();
    // With no items the grid is gone, not just empty, and the empty state takes its place. Callers
    // of grid() must therefore expect null.
    EXPECT_EQ(page->grid(), nullptr);
    ASSERT_NE(page->emptyState(), nullptr);
    EXPECT_TRUE(watchlistVisibleTexts(*page).contains(QStringLiteral("No watched items")));
}

TEST_F(GEWatchlistViewTest, ThresholdIsSavedOnEachEditThatReadsAndDirectionAtOnce) {
    auto page = makePage();
    auto* controls = page->grid()->rows()[0]->alertControls();
    QLineEdit* field = controls->thresholdField();
    field->setFocus();
    // "1" and "1.4b" read; "1." and "1.4" do not and store nothing meanwhile.
    QTest::keyClicks(field, QStringLiteral("1.4b"));
    EXPECT_EQ(model.updates, (std::vector<AlertUpdate>{{4151, std::nullopt, 1}, {4151, std::nullopt, 1'400'000'000}}));
    EXPECT_FALSE(controls->refusalLabel()->isVisibleTo(controls));
    QTest::keyClick(field, Qt::Key_Return);
    // Return adds no third update, because the last keystroke had already stored the same value.
    EXPECT_EQ(model.updates.size(), 2u);
    page->refresh();
    // The field now shows the stored number written out, not the typed "1.4b". The row is looked
    // up again so the check does not lean on a widget from before the refresh.
    EXPECT_EQ(page->grid()->rows()[0]->alertControls()->thresholdField()->text(), QStringLiteral("1400000000"));

    // Leaving the field unchanged saves nothing more.
    page->grid()->rows()[1]->alertControls()->thresholdField()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(model.updates.size(), 2u);

    // A pick keeps the stored threshold.
    controls = page->grid()->rows()[0]->alertControls();
    // Emitting the signal stands in for choosing the entry with index 1, without opening the
    // popup. An update carries direction and threshold together, so the pick has to send the
    // stored threshold along; an empty one would clear it.
    Q_EMIT controls->directionDropdown()->selectionChanged(1, QStringLiteral("Above"));
    ASSERT_EQ(model.updates.size(), 3u);
    EXPECT_EQ(model.updates[2], (AlertUpdate{4151, WatchlistAlertDirection::above, 1'400'000'000}));

    // Text that is not coins is refused with the message and keeps the stored value.
    field = controls->thresholdField();
    field->setFocus();
    // With the old text selected, the first key replaces it. Otherwise the keys would be added to
    // 1400000000.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1,2k50"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(controls->refusalLabel()->isVisibleTo(controls));
    EXPECT_EQ(controls->refusalLabel()->text(), QString::fromUtf8(WatchlistPageContent::thresholdRefusedText));
    EXPECT_EQ(field->text(), QStringLiteral("1,2k50"));
    ASSERT_EQ(model.updates.size(), 4u);  // only the leading "1" read
    // The leading "1" was stored before the text stopped reading, so the threshold is now 1 and no
    // longer 1400000000. The refusal leaves that value alone.
    EXPECT_EQ(model.updates[3], (AlertUpdate{4151, WatchlistAlertDirection::above, 1}));

    // Emptying the field clears the threshold, keeps the direction, and takes the message down.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(controls->refusalLabel()->isVisibleTo(controls));
    // Clearing is saved by the edit itself, with no Return. An empty field counts as "no
    // threshold", not as text to refuse.
    ASSERT_EQ(model.updates.size(), 5u);
    EXPECT_EQ(model.updates[4], (AlertUpdate{4151, WatchlistAlertDirection::above, std::nullopt}));
}

TEST_F(GEWatchlistViewTest, RowClickOpensTheDetailSheetAndRemoveAsksNothing) {
    auto page = makePage();
    auto* row = page->grid()->rows()[0];
    // Clicks halfway across and 6 pixels below the top edge, to act on the row itself and not on
    // one of its controls.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 6));
    ASSERT_NE(page->detailSheet(), nullptr);
    EXPECT_EQ(page->detailSheet()->itemID(), 4151);
    page->detailSheet()->reject();
    QApplication::processEvents();

    // The remove button keeps its own click.
    QTest::mouseClick(page->grid()->rows()[1]->removeButton(), Qt::LeftButton);
    EXPECT_EQ(model.removals, (std::vector<std::int64_t>{561}));
    // The first sheet was closed above, so null here shows that the click on the button did not
    // also count as a click on the row.
    EXPECT_EQ(page->detailSheet(), nullptr);
    page->refresh();
    EXPECT_EQ(page->grid()->rows().size(), 2u);
}

TEST_F(GEWatchlistViewTest, GridColumnsFollowTheWidth) {
    auto page = makePage(1000);
    // The grid is resized directly, so page margins play no part. 720 is the narrowest width with
    // two columns; one pixel less gives a single column.
    page->grid()->resize(720, page->grid()->height());
    EXPECT_EQ(page->grid()->columnCount(), 2);
    page->grid()->resize(719, page->grid()->height());
    EXPECT_EQ(page->grid()->columnCount(), 1);
}

TEST_F(GEWatchlistViewTest, DetailSheetFactsChartAndWiki) {
    auto page = makePage();
    page->openDetail(4151);
    auto* sheet = page->detailSheet();
    ASSERT_NE(sheet, nullptr);
    const auto facts = sheet->factTexts();
    // Labels and values sit in one flat list, and the loop checks only that each is present, not
    // which value belongs to which label.
    for (const char* expected : {"Buy (high)", "1K gp", "Sell (low)", "900 gp", "Margin", "100 gp", "Post-tax margin",
                                 "80 gp", "ROI", "8.9%", "GE tax / item", "20 gp", "Latest 1h volume", "15"}) {
        EXPECT_TRUE(facts.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(watchlistVisibleTexts(*sheet).contains(QStringLiteral("Buy limit 70")));
    ASSERT_NE(sheet->wikiButton(), nullptr);
    QTest::mouseClick(sheet->wikiButton(), Qt::LeftButton);
    ASSERT_TRUE(model.wikiRequest().has_value());
    EXPECT_EQ(model.wikiRequest()->url, "https://oldschool.runescape.wiki/w/Special:Lookup?type=item&id=4151");

    // A loss: the ROI keeps its sign; the sheet follows the model while open.
    auto prices = model.watchlist().watchlistPrices();
    // With the prices swapped the margin is 900 - 1000 = -100. Tax takes another 18, and -118 /
    // 1000 gives -11.8%.
    prices[4151].high = 900;
    prices[4151].low = 1'000;
    // The edited copy has no effect until set() publishes it. No refresh() follows, so the sheet
    // has to react to the publication itself.
    model.watchlist().watchlistPrices.set(prices);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->factTexts().contains(QStringLiteral("-11.8%")));

    // Each edit saves, through the sheet's own editor.
    QLineEdit* field = sheet->alertControls()->thresholdField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("25k"));
    QTest::keyClick(field, Qt::Key_Return);
    // Unlike "1.4b", every prefix of "25k" reads: "2" stores 2, "25" stores 25 and "25k" stores
    // 25000. Return adds nothing.
    EXPECT_EQ(model.updates,
              (std::vector<AlertUpdate>{{4151, std::nullopt, 2}, {4151, std::nullopt, 25}, {4151, std::nullopt, 25'000}}));
    sheet->reject();
}

TEST_F(GEWatchlistViewTest, DetailSheetWithoutPriceOrBuyLimit) {
    // Gives the model a name for an item that is not in the watchlist. The sheet must open for it
    // all the same, without a row, price or buy limit.
    model.names[13190] = "Old school bond";
    auto page = makePage();
    page->openDetail(13190);
    auto* sheet = page->detailSheet();
    ASSERT_NE(sheet, nullptr);
    // Compares the whole list: the message replaces the facts instead of standing beside them.
    EXPECT_EQ(sheet->factTexts(), QStringList{QString::fromUtf8("No cached price yet \u2014 refresh to fetch.")});
    EXPECT_TRUE(watchlistVisibleTexts(*sheet).contains(QStringLiteral("Buy limit unknown")));
    sheet->reject();

    // This item has a high price but no low one, which must read differently from having no price
    // at all.
    page->openDetail(561);
    EXPECT_TRUE(
        page->detailSheet()->factTexts().contains(QString::fromUtf8("Incomplete quote \u2014 refresh prices.")));
    page->detailSheet()->reject();
}

TEST_F(GEWatchlistViewTest, AddSheetMarksWatchedItemsAndAPickClosesAndClears) {
    auto page = makePage();
    page->openAddSheet();
    auto* sheet = page->addSheet();
    ASSERT_NE(sheet, nullptr);

    // Spaces alone must not count as a search, or the sheet would list matches nobody asked for.
    QTest::keyClicks(sheet->searchField(), QStringLiteral("   "));
    EXPECT_TRUE(sheet->resultRows().empty());

    sheet->searchField()->setText(QStringLiteral("a"));
    auto rows = sheet->resultRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->isEnabled());  // the whip is watched
    EXPECT_TRUE(watchlistVisibleTexts(*rows[0]).contains(QStringLiteral("Watching")));
    EXPECT_TRUE(rows[1]->isEnabled());

    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(model.additions, (std::vector<std::int64_t>{11802}));
    // The page reports no open sheet, yet the old pointer is still used below. Closing hides the
    // sheet without deleting it, and the next opening brings back the same one.
    EXPECT_EQ(page->addSheet(), nullptr);
    EXPECT_TRUE(sheet->searchField()->text().isEmpty());
    EXPECT_TRUE(sheet->results().empty());
    page->refresh();
    // A new item goes to the front of the list, ahead of the three watched before.
    EXPECT_EQ(page->grid()->rows().front()->itemID(), 11802);

    // Close keeps the text and the lines for the next opening.
    page->openAddSheet();
    sheet->searchField()->setText(QStringLiteral("Bandos"));
    sheet->reject();
    page->openAddSheet();
    EXPECT_EQ(page->addSheet()->searchField()->text(), QStringLiteral("Bandos"));
    EXPECT_EQ(page->addSheet()->resultRows().size(), 1u);
    page->addSheet()->reject();
}

TEST_F(GEWatchlistViewTest, AnOvertakenSearchIsDropped) {
    auto page = makePage();
    page->openAddSheet();
    auto* sheet = page->addSheet();
    // From here the model keeps searches unanswered, so the test can choose the order of the
    // replies.
    model.holdSearches = true;
    sheet->searchField()->setText(QStringLiteral("A"));
    sheet->searchField()->setText(QStringLiteral("Ab"));
    ASSERT_EQ(model.heldSearches.size(), 2u);
    // The newer search, "Ab", is answered first. The late reply to "A" must then leave its single
    // result in place, or the list would no longer match the field.
    model.releaseSearch(1);
    ASSERT_EQ(sheet->results().size(), 1u);
    model.releaseSearch(0);
    ASSERT_EQ(sheet->results().size(), 1u);
    EXPECT_EQ(sheet->results()[0].name, "Abyssal whip");
    sheet->reject();
}

TEST_F(GEWatchlistViewTest, AutoRefreshWaitsWhileShownSwitchedOnAndInFront) {
    auto page = makePage();
    EXPECT_FALSE(timer.active);  // off by default
    page->autoRefreshSwitch()->setChecked(true);
    EXPECT_EQ(defaults.boolValue(WatchlistAutoRefresh::defaultsKey), true);
    // Switching on saves the choice and starts a wait of 900 seconds, or 15 minutes, but does not
    // fetch at once.
    EXPECT_TRUE(model.refreshes.empty());
    EXPECT_EQ(timer.last, std::chrono::seconds(900));
    elapse(*page);
    // The recorded false means an unforced refresh, in contrast to the button at the end of the
    // test.
    EXPECT_EQ(model.refreshes, std::vector<bool>{false});

    page->applicationStateChanged(Qt::ApplicationInactive);
    // The timer should be stopped while the application is in the background, so this does
    // nothing.
    elapse(*page);
    page->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(timer.active);
    elapse(*page);
    // Exactly one more than before: neither leaving nor coming back to the front triggered a
    // refresh, only the timeout that followed.
    EXPECT_EQ(model.refreshes.size(), 2u);

    page->hide();
    elapse(*page);
    page->show();
    // The page is visible and in front again, so the switch alone has to keep the next timeout
    // from refreshing.
    page->autoRefreshSwitch()->setChecked(false);
    elapse(*page);
    EXPECT_EQ(model.refreshes.size(), 2u);

    // "Refresh prices" forces.
    QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(model.refreshes.back(), true);
}

}  // namespace
}  // namespace orvane
