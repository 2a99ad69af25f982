/*
 * Builds the bank value view over a preview model filled with captures of known age and worth, and
 * checks the texts and widgets it ends up with. The cases cover two captures, one capture, three
 * captures with a change of history window, and none. Each lets the event loop run after show()
 * before it looks anything up, mostly by object name. The model also counts its snapshot loads and
 * keeps the last window asked for, so a test can tell a reload from a mere repaint.
 */
#include "screens/bank/BankValueView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "features/bank/PreviewBankValueToolModel.h"
#include "screens/bank/BankHoldingsView.h"
#include "screens/bank/BankRowsTable.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A fixed "now", 20,000 days after the zero Instant. Capture ages are measured back from it, so
// the window tests do not depend on the day they run.
const Instant kBankNow = Instant{} + std::chrono::hours(24 * 20'000);

// The item count is fixed at 2, so unpriced must lie between 0 and 2: with 1 unpriced, 1 is
// priced. The total is stored as given and is not derived from any holdings rows.
BankSnapshot bankCapture(const char* id, Instant at, std::int64_t total, std::int64_t unpriced = 0) {
    BankSnapshot snapshot;
    snapshot.id = id;
    snapshot.profileID = "p";
    snapshot.capturedAt = at;
    snapshot.itemCount = 2;
    snapshot.pricedItemCount = 2 - unpriced;
    snapshot.unpricedItemCount = unpriced;
    snapshot.totalGP = total;
    return snapshot;
}

QString bankLabelText(const QWidget& root, const char* name) {
    auto* label = root.findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives an empty string, so a comparison fails instead of dereferencing null.
    // Where absence itself matters, the tests look for the widget directly.
    return label != nullptr ? label->text() : QString();
}

bool bankHasText(const QWidget& root, const QString& text) {
    // Hidden labels count too, and the text must match in full.
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

TEST(BankValueView, TwoCapturesShowTheLossInAmberAndCompareThem) {
    // Both captures, 40 and 10 days old, fit the 90-day window. The model is declared before the
    // view that refers to it, so it is destroyed after it.
    PreviewBankValueToolModel model(
        {bankCapture("a", kBankNow - 40 * 24h, 1'000'000), bankCapture("b", kBankNow - 10 * 24h, 750'000, 1)},
        {{"a", {{1, 10, 100'000, 1'000'000}}}, {"b", {{1, 5, 100'000, 500'000}, {2, 3, std::nullopt, std::nullopt}}}},
        {{1, "Rune bar"}}, kBankNow);
    BankValueView view(model);
    view.resize(1000, 900);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(model.snapshotLoads, 1);
    EXPECT_EQ(model.lastWindow, BankHistoryWindow::days90);
    auto* delta = view.findChild<QLabel*>(QStringLiteral("bank-value-delta"));
    ASSERT_NE(delta, nullptr);
    // This comes from the capture totals: 750,000 - 1,000,000 = -250,000, which is 25.0% of the
    // older total. The signs are U+2212, not the ASCII hyphen.
    EXPECT_EQ(delta->text(), QStringLiteral("\u2212250K gp vs previous (\u221225.0%)"));
    EXPECT_EQ(delta->property("colorToken").toString(), QStringLiteral("accentAmber"));
    EXPECT_TRUE(bankLabelText(view, "bank-value-meta").endsWith(QStringLiteral("partial \u00b7 1 unpriced")));
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("bank-holdings-compare")), nullptr);

    auto* holdings = view.holdingsView();
    ASSERT_NE(holdings, nullptr);
    ASSERT_EQ(holdings->moversTable()->rowsModel().rowCount(), 2);
    EXPECT_EQ(holdings->moversTable()->cellText(0, 0), QStringLiteral("Rune bar"));
    EXPECT_EQ(holdings->moversTable()->cellText(0, 2), QStringLiteral("-5"));
    // The mover's change comes from the rows instead: 10 bars become 5, and 1,000,000 becomes
    // 500,000. It therefore differs from the 250K above. The quantity uses an ASCII hyphen, the
    // value U+2212.
    EXPECT_EQ(holdings->moversTable()->cellText(0, 3), QStringLiteral("\u2212500K gp"));
    EXPECT_EQ(holdings->holdingsTable()->rowsModel().rowCount(), 1);
    // Item 2 has no entry in the name map, so it falls back to its number, and having no price it
    // is listed here rather than among the holdings.
    EXPECT_EQ(holdings->unpricedTable()->cellText(0, 0), QStringLiteral("Item 2"));
    EXPECT_EQ(holdings->unpricedTable()->cellText(0, 1), QStringLiteral("\u00d73"));
    // The spaces and capitals must not matter: "Rune bar" still matches, while "Item 2" does not,
    // which hides the unpriced section.
    holdings->setSearch(QStringLiteral(" RUNE "));
    QApplication::processEvents();
    EXPECT_EQ(holdings->holdingsTable()->rowsModel().rowCount(), 1);
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("bank-unpriced"))->isVisibleTo(&view));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("bank-movers"))->isVisibleTo(&view));
    EXPECT_TRUE(bankLabelText(view, "bank-value-limitation")
                    .endsWith(QStringLiteral("Bank data stays on this computer and is excluded from profile export.")));
}

TEST(BankValueView, OneCaptureWaitsForASecondAndOffersNoCompare) {
    PreviewBankValueToolModel model({bankCapture("a", kBankNow - 1h, 500)}, {{"a", {{1, 1, 500, 500}}}}, {}, kBankNow);
    BankValueView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(bankLabelText(view, "bank-value-waiting"),
              QStringLiteral("Waiting for a second snapshot to show change."));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("bank-value-delta")), nullptr);
    EXPECT_TRUE(bankLabelText(view, "bank-value-meta").endsWith(QStringLiteral("fully priced")));
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("bank-holdings-snapshot")), nullptr);
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("bank-holdings-compare")), nullptr);
    // The movers widget exists even without a comparison and is merely hidden, whereas the compare
    // control is not created at all.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("bank-movers"))->isVisibleTo(&view));
}

TEST(BankValueView, ThirtyDaysReloadsTheChartAndTheCount) {
    PreviewBankValueToolModel model(
        {bankCapture("old", kBankNow - 100 * 24h, 100), bankCapture("mid", kBankNow - 40 * 24h, 200),
         bankCapture("new", kBankNow - 2 * 24h, 300)},
        {}, {}, kBankNow);
    BankValueView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(bankHasText(*view.findChild<QWidget*>(QStringLiteral("bank-history-header")), QStringLiteral("2")));
    auto* thirty = view.findChild<OrvaneButton*>(QStringLiteral("bank-history-window-days30"));
    ASSERT_NE(thirty, nullptr);
    thirty->click();
    QApplication::processEvents();
    EXPECT_EQ(view.historyWindow(), BankHistoryWindow::days30);
    EXPECT_EQ(model.snapshotLoads, 2);
    EXPECT_EQ(model.lastWindow, BankHistoryWindow::days30);
    EXPECT_TRUE(bankHasText(*view.findChild<QWidget*>(QStringLiteral("bank-history-header")), QStringLiteral("1")));
    // With one capture left in the window there is nothing to compare, so the waiting text returns
    // although the model holds three.
    EXPECT_NE(view.findChild<QLabel*>(QStringLiteral("bank-value-waiting")), nullptr);
}

TEST(BankValueView, EmptyStateShowsPricingOnlyWhileProcessing) {
    for (const bool processing : {false, true}) {
        PreviewBankValueToolModel model({}, {}, {}, kBankNow);
        model.processing = processing;
        // One flag drives both the processing state and the issue, so each of the two widgets must
        // be present in the second pass and absent in the first.
        model.issue = processing ? std::optional<std::string>("Prices service unreachable") : std::nullopt;
        BankValueView view(model);
        view.show();
        QApplication::processEvents();
        EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("bank-value-empty")), nullptr);
        EXPECT_TRUE(bankHasText(view, QStringLiteral("No bank snapshot yet")));
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("bank-value-pricing")) != nullptr, processing);
        EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("bank-value-issue")) != nullptr, processing);
        EXPECT_EQ(view.holdingsView(), nullptr);
    }
}

}  // namespace
}  // namespace orvane
