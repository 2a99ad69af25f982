/*
 * Feeds hand-built comparisons of a best and a latest run to the panel and checks its verdict,
 * chips, table and share button. The builders fix everything but the split rows, so a test spells
 * out just the times it is about. A delta is the latest time minus the best, so a plus means the
 * latest run was slower. Colours are compared with the theme's tokens, not with fixed values, and
 * so follow a change of palette.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <chrono>

#include "kit/LocalizedFormatter.h"
#include "screens/attempts/AttemptSplitComparePanel.h"
#include "screens/attempts/AttemptSplitCompareTable.h"
#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Keeps the share sheet from opening real dialogs, which would wait for a user: asking for a path
// gives none, and errors are dropped.
class SplitPanelDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// Attempts differ only in id and start, and day moves the start by whole days. The latest run at
// day 3 begins 72 hours after the best at day 0, and both reach wave 45.
CombatAttempt splitPanelAttempt(std::string id, int day) {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = "inferno";
    attempt.startedAt = Instant(std::chrono::seconds(1'736'121'600) + std::chrono::hours(24 * day));
    attempt.deepestWave = 45;
    return attempt;
}

AttemptSplitCompareResult splitPanelResult(std::vector<AttemptSplitCompareRow> rows, bool sameRun = false) {
    AttemptSplitCompareResult result;
    result.encounterSlug = "inferno";
    result.bestAttempt = splitPanelAttempt("best", 0);
    // For the same run the whole attempt is copied, id included.
    result.latestAttempt = sameRun ? result.bestAttempt : splitPanelAttempt("latest", 3);
    result.personalBestWave = 45;
    result.rows = std::move(rows);
    return result;
}

// In order: attempts, median wave, best wave and completions, matching the sentence that follows
// them.
const AttemptTrendSummary splitPanelSummary{4, 38.5, 45, 1,
                                            "4 attempts: median wave 38.5, best wave 45; 1 completion."};

QColor splitPanelColor(const PlainLabel* label) { return label->palette().color(QPalette::WindowText); }

TEST(AttemptSplitComparePanel, SameRunReadsAsZeroDeltas) {
    const AttemptSplitComparePanel panel(
        splitPanelResult({{"Waves 1–15", 300.2, 300.2}, {"Waves 16–30", 410, 410}}, true), "The Inferno",
        splitPanelSummary, "Orvane");
    EXPECT_EQ(panel.verdict(),
              QStringLiteral("Best run is also your latest \u2014 deltas stay at zero until the next attempt"));
    ASSERT_NE(panel.table(), nullptr);
    for (const AttemptSplitCompareTable::Row* row : panel.table()->rows()) {
        EXPECT_EQ(row->delta()->text(), QStringLiteral("same"));
        // No scheme is applied in this test, so the row itself is asked whether it is dark.
        EXPECT_EQ(splitPanelColor(row->delta()),
                  OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(row)));
    }
    EXPECT_EQ(panel.objectName(), QStringLiteral("attempt-split-compare-panel"));
    EXPECT_EQ(panel.table()->objectName(), QStringLiteral("attempt-split-compare-table"));
}

TEST(AttemptSplitComparePanel, WithoutRowsTheChipsStayAndTheHintReplacesTheTable) {
    const AttemptSplitCompareResult result = splitPanelResult({});
    const AttemptSplitComparePanel panel(result, "The Inferno", splitPanelSummary, std::nullopt);
    EXPECT_EQ(panel.verdict(), QStringLiteral("Best-wave PB vs latest The Inferno attempt"));
    EXPECT_EQ(panel.table(), nullptr);
    ASSERT_NE(panel.hint(), nullptr);
    EXPECT_EQ(panel.hint()->text(), QStringLiteral("Split timing appears after wave markers land on both runs."));
    // The dates come from the app's own formatter, so the test does not fix a spelling that may
    // vary with the locale.
    const LocalizedFormatter formatter;
    EXPECT_EQ(
        panel.chipValues(),
        (QStringList{QStringLiteral("45"),
                     QString::fromStdString(formatter.abbreviatedDateShortTime(result.bestAttempt.startedAt)),
                     QString::fromStdString(formatter.abbreviatedDateShortTime(result.latestAttempt.startedAt))}));
}

TEST(AttemptSplitComparePanel, CellsShowTimesSignedDeltasAndBands) {
    QWidget window;
    OrvaneTheme::applyScheme(&window, true);
    // One row for each case: no best time, slower, faster, a difference too small to show, and
    // none at all. The window owns the panel and passes on the dark scheme that the colour checks
    // expect.
    auto* panel = new AttemptSplitComparePanel(splitPanelResult({{"<b>x</b>", std::nullopt, 12.0},
                                                                 {"Wave 2", 20.0, 23.2},
                                                                 {"Wave 3", 75.0, 73.5},
                                                                 {"Wave 4", 30.0, 30.04},
                                                                 {"Wave 5", 10.0, 10.0}}),
                                               "The Inferno", splitPanelSummary, "Orvane", &window);
    const std::vector<AttemptSplitCompareTable::Row*>& rows = panel->table()->rows();
    ASSERT_EQ(rows.size(), 5u);

    EXPECT_EQ(rows[0]->label()->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(rows[0]->label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(rows[0]->best()->text(), QStringLiteral("\u2014"));
    // The latest time is known, but without a best time there is nothing to subtract, so the delta
    // is a dash and not 12 seconds.
    EXPECT_EQ(rows[0]->delta()->text(), QStringLiteral("\u2014"));
    EXPECT_EQ(splitPanelColor(rows[0]->delta()), OrvaneTheme::color(ColorToken::textSecondary, true));

    // 23.2 - 20.0 is 3.2 slower and amber; below, 73.5 - 75.0 is 1.5 faster and moss, written with
    // a true minus sign instead of a hyphen.
    EXPECT_EQ(rows[1]->delta()->text(), QStringLiteral("+3.2s"));
    EXPECT_EQ(splitPanelColor(rows[1]->delta()), OrvaneTheme::color(ColorToken::accentAmber, true));
    EXPECT_EQ(rows[2]->best()->text(), QStringLiteral("1:15"));
    EXPECT_EQ(rows[2]->delta()->text(), QStringLiteral("\u22121.5s"));
    EXPECT_EQ(splitPanelColor(rows[2]->delta()), OrvaneTheme::color(ColorToken::accentMoss, true));
    // 30.04 - 30.0 is 0.04, which would be 0.0 at one decimal, so it reads as equal and gets no
    // sign or colour of its own.
    EXPECT_EQ(rows[3]->delta()->text(), QStringLiteral("same"));
    EXPECT_EQ(splitPanelColor(rows[3]->delta()), OrvaneTheme::color(ColorToken::textSecondary, true));

    std::vector<bool> banded;
    for (const AttemptSplitCompareTable::Row* row : rows) {
        banded.push_back(row->isBanded());
        // Rows are separate widgets, so a fixed width is what lines their figures up in columns.
        EXPECT_EQ(row->best()->width(), AttemptSplitCompareTable::numberColumnWidth);
        EXPECT_TRUE(row->delta()->alignment() & Qt::AlignRight);
    }
    EXPECT_EQ(banded, (std::vector<bool>{true, false, true, false, true}));
}

TEST(AttemptSplitComparePanel, ShareTrendOpensTheAttemptTrendCard) {
    QWidget window;
    auto* panel =
        new AttemptSplitComparePanel(splitPanelResult({}), "The Inferno", splitPanelSummary, "Orvane", &window);
    SplitPanelDialogs dialogs;
    ShareCardButton* share = panel->shareButton();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->objectName(), QStringLiteral("attempt-trends-share-card"));
    EXPECT_EQ(share->text(), QStringLiteral("Share trend"));
    // Set before the click, so that the dialogs are in place when the sheet opens.
    share->setDialogs(&dialogs);
    share->click();
    ASSERT_NE(share->sheet(), nullptr);
    const ShareCardPayload payload = share->sheet()->payload();
    // The card takes the best wave before the median, the reverse of the summary's order.
    EXPECT_EQ(payload.kind,
              ShareCardKind(ShareCardKind::AttemptTrend{"The Inferno", 4, 45, 38.5, splitPanelSummary.sentence}));
    EXPECT_EQ(payload.rsn, std::optional<std::string>("Orvane"));
    // The name travels with the card but starts out hidden.
    EXPECT_FALSE(payload.showRSN);
    share->sheet()->reject();
}

}  // namespace
}  // namespace orvane
