/*
 * Feeds hand-built states into the account audit sheet and reads back its labels, buttons and
 * window title. Each case starts from a sheet the fixture has already shown, passes a state to
 * setState(), then calls texts(), which lets queued widget changes land before it collects the
 * label texts. The states differ in whether they hold a report, an active profile and a running
 * audit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

#include "screens/audit/AccountAuditSheet.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneLoadingView.h"

namespace orvane {
namespace {

QStringList texts(const QWidget& root) {
    // Widgets added to a shown page appear on the next turn of the event loop.
    QApplication::processEvents();
    QStringList found;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show if root did, so labels in hidden
        // sections are skipped even when root itself is not on screen.
        if (label->isVisibleTo(&root)) {
            found << label->text();
        }
    }
    return found;
}

StoredAuditReport reportWithoutSnapshot() {
    AccountAuditReport report;
    // This quest is the only quick win, which gives "1 quick wins" in the running state. The rest
    // of the report keeps its defaults, so other panels fall back to their empty texts.
    report.quickWins.eligibleQuests = {{"Cook's Assistant", "Because your levels meet it."}};
    return {"r1", "p1", Instant{}, report};
}

class AccountAuditSheetTest : public ::testing::Test {
protected:
    AccountAuditSheetTest() {
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.resize(760, 900);
        sheet.show();
    }
    AccountAuditSheet sheet;
};

TEST_F(AccountAuditSheetTest, WithoutReportTheSheetIsEmpty) {
    sheet.setState({});
    const QStringList shown = texts(sheet);
    EXPECT_TRUE(shown.contains("No audit yet"));
    EXPECT_TRUE(shown.contains("Analyze your snapshot for nearby unlocks, eligible quests, and diary tasks."));
    EXPECT_FALSE(sheet.rerunButton()->isEnabled());
    EXPECT_EQ(sheet.windowTitle(), "Account Audit");
}

TEST_F(AccountAuditSheetTest, ARunInProgressReplacesTheReport) {
    AccountAuditSheetState state;
    state.latestAuditReport = reportWithoutSnapshot();
    state.hasActiveProfile = true;
    state.isRunningAccountAudit = true;
    sheet.setState(state);
    const QStringList shown = texts(sheet);
    EXPECT_TRUE(shown.contains("Running account audit"));
    EXPECT_TRUE(shown.contains("1 quick wins from your latest audit."));
    EXPECT_FALSE(shown.contains("Quick wins"));
    EXPECT_FALSE(sheet.rerunButton()->isEnabled());
}

TEST_F(AccountAuditSheetTest, AReportShowsItsPanelsAndEmptyTexts) {
    AccountAuditSheetState state;
    state.latestAuditReport = reportWithoutSnapshot();
    state.hasActiveProfile = true;
    sheet.setState(state);
    const QStringList shown = texts(sheet);
    for (const char* text : {"Quick wins", "Cook's Assistant", "No unlock thresholds within two levels.",
                             "No diary tasks eligible right now.", "Snapshot summary", "No skill snapshot available.",
                             "No scored activities on public hiscores."}) {
        EXPECT_TRUE(shown.contains(text)) << text;
    }
    // count() compares whole label texts, so a dash inside a longer sentence does not add to the
    // two.
    EXPECT_EQ(shown.count(QString::fromUtf8("\u2014")), 2);
    EXPECT_FALSE(shown.contains("Setup nudges"));

    // A spy records only signals emitted after it is built, so both must exist before the clicks.
    QSignalSpy reruns(&sheet, &AccountAuditSheet::rerunRequested);
    QSignalSpy done(&sheet, &AccountAuditSheet::doneRequested);
    sheet.rerunButton()->click();
    sheet.doneButton()->click();
    EXPECT_EQ(reruns.count(), 1);
    EXPECT_EQ(done.count(), 1);

    // The report set above is still in state, so the arrow is valid; only the nudges change
    // between the two setState() calls.
    state.latestAuditReport->report.setupNudges = {{AccountAuditNudgeKind::goals, "Add a goal", "Because none."}};
    sheet.setState(state);
    EXPECT_TRUE(texts(sheet).contains("Setup nudges"));
}

}  // namespace
}  // namespace orvane
