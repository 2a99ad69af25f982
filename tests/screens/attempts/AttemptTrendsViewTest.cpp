/*
 * Drives the attempts page against a real tool model and player store supplied by the shared
 * fixture. Most of its work runs asynchronously, so tests change a filter, a selection or the
 * store, drain the harness until a condition holds, and then read labels, history rows and the
 * detail view. A wait has to name the result it expects, because the page can also look settled
 * before a new load has begun. The last two tests host the page inside the tools tab, to check
 * narrow layouts and what happens when the player leaves and returns.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptTrendsModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "kit/BadgeStyle.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "screens/attempts/AttemptDetailView.h"
#include "screens/attempts/AttemptFiltersPanel.h"
#include "screens/attempts/AttemptHistoryList.h"
#include "screens/attempts/AttemptHistoryListModel.h"
#include "screens/attempts/AttemptTrendCharts.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "screens/tools/ToolsTabView.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Connection.h"
#include "support/AttemptsToolFixture.h"
#include "support/ScrollPageCuts.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

using testing::AttemptsToolFixture;

// Collects the text of labels that would be visible if the root were shown, so hidden sections do
// not count. Visibility is judged relative to the root, which lets the same helper read the whole
// page or just the detail view.
QStringList attemptsPageTexts(const QWidget& root) {
    QApplication::processEvents();  // children added to a shown page show once the loop runs
    QStringList texts;
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&root)) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

// Reads one role from every row, top to bottom, so a single list comparison checks the values,
// their order and the row count together.
QStringList historyColumn(const AttemptHistoryListModel& model, int role) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        values.push_back(model.index(row).data(role).toString());
    }
    return values;
}

// Adds waiting helpers to the shared fixture, which supplies the harness, the model and the tool
// that the tests build their pages on.
class AttemptTrendsViewTest : public AttemptsToolFixture {
protected:
    // Shows the page and waits for its first load, the selection and its detail.
    void showAndSettle(AttemptTrendsView& view) {
        view.resize(900, 900);
        view.show();
        harness.drainUntil([&] { return loadsSettled(view); });
    }
    // The page is settled when nothing is loading and the detail on show belongs to the selected
    // attempt. Comparing the ids matters: a detail left from an earlier selection must not end the
    // wait. An empty history with no selection also counts as settled, so tests that expect rows
    // must add their own condition.
    bool loadsSettled(AttemptTrendsView& view) {
        if (view.isLoading()) {
            return false;
        }
        const auto& selected = view.filters().selectedAttemptID();
        if (!selected) {
            // With attempts listed one is selected once the last load lands.
            return view.historyModel().rowCount() == 0;
        }
        return view.detailView() != nullptr && view.detailView()->attemptID() == *selected;
    }
};

TEST_F(AttemptTrendsViewTest, ShowsTheHistoryWithTheNewestAttemptSelectedAndItsDetail) {
    // The attempts are stored before the page exists, so its first load already finds them.
    fillFixtureAttempts();
    AttemptTrendsView view(*tool);
    showAndSettle(view);

    const auto& attempts = model->attemptTrendsModel().attempts();
    ASSERT_EQ(attempts.size(), 4u);
    const QStringList texts = attemptsPageTexts(view);
    EXPECT_TRUE(texts.contains("Attempt trends"));
    // The expected sentence comes from the analyzer run on the same attempts, so this checks that
    // the page shows that result, whatever its wording.
    EXPECT_EQ(view.summaryLabel()->text().toStdString(), AttemptAnalyzer::summarize(attempts).sentence);
    EXPECT_FALSE(view.summaryLabel()->text().isEmpty());
    EXPECT_NE(view.findChild<QAbstractButton*>("attempt-trends-log-attempt"), nullptr);
    EXPECT_NE(view.findChild<AttemptTrendCharts*>(), nullptr);

    const auto& rows = view.historyModel();
    EXPECT_TRUE(view.history()->isVisibleTo(&view));
    // Rows run from the newest attempt to the oldest, and the lists below use the same order. For
    // example, a2 is the Inferno death without a wave.
    EXPECT_EQ(historyColumn(rows, AttemptHistoryListModel::idRole), (QStringList{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(historyColumn(rows, Qt::DisplayRole),
              (QStringList{"Fortis Colosseum", "The Inferno", "TzHaar Fight Cave", "The Inferno"}));
    EXPECT_EQ(historyColumn(rows, AttemptHistoryListModel::waveRole),
              (QStringList{"Wave 12", "No wave", "Wave 30", "Wave 69"}));
    EXPECT_EQ(historyColumn(rows, AttemptHistoryListModel::outcomeRole),
              (QStringList{"Completed", "Death", "Abandoned", "Completed"}));
    // The titles come from the shared badge style, not from literals, so a renamed badge does not
    // break this test. The second row, a2, is the manual one.
    EXPECT_EQ(historyColumn(rows, AttemptHistoryListModel::sourceTitleRole),
              (QStringList{QString::fromUtf8(sourceBadgeStyle(FactSource::synced).title.data()),
                           QString::fromUtf8(sourceBadgeStyle(FactSource::manual).title.data()),
                           QString::fromUtf8(sourceBadgeStyle(FactSource::synced).title.data()),
                           QString::fromUtf8(sourceBadgeStyle(FactSource::synced).title.data())}));
    // The role carries the colour token as an integer, so it is compared with the cast enum value:
    // a completed attempt gets the moss accent, a death the secondary text colour.
    EXPECT_EQ(rows.index(0).data(AttemptHistoryListModel::outcomeColorRole).toInt(),
              static_cast<int>(ColorToken::accentMoss));
    EXPECT_EQ(rows.index(1).data(AttemptHistoryListModel::outcomeColorRole).toInt(),
              static_cast<int>(ColorToken::textSecondary));
    EXPECT_FALSE(rows.index(0).data(AttemptHistoryListModel::startedRole).toString().isEmpty());

    // The newest is selected and its detail shows at the bottom.
    EXPECT_EQ(view.filters().selectedAttemptID(), "a1");
    EXPECT_TRUE(rows.index(0).data(AttemptHistoryListModel::selectedRole).toBool());
    ASSERT_NE(view.detailView(), nullptr);
    const QStringList detailTexts = attemptsPageTexts(*view.detailView());
    EXPECT_TRUE(detailTexts.contains("Splits"));
    EXPECT_TRUE(detailTexts.contains("Damage by source"));

    // Choosing a row selects it and loads its detail; the old detail never shows meanwhile.
    view.history()->onChoose("a2");
    // This is checked before the loop runs again, so the old detail must be gone as soon as the
    // row is chosen, not when the new one arrives.
    EXPECT_EQ(view.detailView(), nullptr);
    harness.drainUntil([&] { return view.detailView() != nullptr; });
    EXPECT_EQ(view.detailView()->attemptID(), "a2");
    EXPECT_TRUE(attemptsPageTexts(*view.detailView()).contains("Manual quick-entry"));
}

// A reload started elsewhere (the store changed) that overtakes the page's
// own load leaves the page's load ending on the old, empty list; the newest
// attempt is still selected once the reload's list lands.
TEST_F(AttemptTrendsViewTest, AReloadOvertakingThePagesOwnLoadStillSelectsTheNewest) {
    fillFixtureAttempts();
    // The store is filled but the model has not read it yet. That gives the page's own load an
    // old, empty list to end on.
    ASSERT_TRUE(model->attemptTrendsModel().attempts().empty());
    AttemptTrendsView view(*tool);
    view.resize(900, 900);
    view.show();
    // The page's read is done and waits on the main queue; the reload starts after it.
    ASSERT_TRUE(harness.drainUntil([&] { return harness.main.pendingCount() > 0; }));
    // Starts the reload without waiting for it, with no encounter filter, while the page's result
    // is still queued.
    startDetached(tool->loadTrends(std::nullopt));
    // Being settled is not enough here, because an empty list without a selection also counts as
    // settled. Asking for a selection makes the wait last until the reload's list has landed.
    ASSERT_TRUE(harness.drainUntil([&] { return loadsSettled(view) && view.filters().selectedAttemptID().has_value(); }));
    EXPECT_EQ(*view.filters().selectedAttemptID(), "a1");
    EXPECT_EQ(model->attemptTrendsModel().attempts().size(), 4u);
}

TEST_F(AttemptTrendsViewTest, EmptyStatesTellNoAttemptsFromNoMatches) {
    {
        // This page lives in its own block, so it is gone before the attempts are stored and the
        // second page starts fresh.
        AttemptTrendsView view(*tool);
        showAndSettle(view);
        // An empty history counts as settled as soon as loading stops, so the loop gets another 20
        // ms in which late work could still change the page.
        harness.drainFor(std::chrono::milliseconds(20));
        const QStringList texts = attemptsPageTexts(view);
        EXPECT_TRUE(texts.contains("No combat attempts yet"));
        EXPECT_TRUE(texts.contains(
            "Log a manual attempt offline, or enable Combat telemetry in Orvane and the full Connect build."));
        EXPECT_FALSE(view.history()->isVisibleTo(&view));
        EXPECT_EQ(view.findChild<AttemptTrendCharts*>(), nullptr);
    }
    fillFixtureAttempts();
    AttemptTrendsView view(*tool);
    showAndSettle(view);
    ASSERT_NE(view.detailView(), nullptr);
    // The fixture's outcomes are completed, death and abandoned, so filtering on attempts in
    // progress leaves no rows although the store has four.
    view.filters().selectedOutcome.set(AttemptOutcome::inProgress);
    const QStringList texts = attemptsPageTexts(view);
    EXPECT_TRUE(texts.contains("No attempts match these filters"));
    EXPECT_TRUE(texts.contains("Try another encounter, outcome, or date range."));
    // The selected attempt no longer passes the filter, so the selection is cleared and its detail
    // goes with it.
    EXPECT_FALSE(view.filters().selectedAttemptID().has_value());
    EXPECT_EQ(view.detailView(), nullptr);
    EXPECT_FALSE(view.history()->isVisibleTo(&view));
}

TEST_F(AttemptTrendsViewTest, AnIssueReplacesChartsAndHistoryButKeepsTheRest) {
    fillFixtureAttempts();
    AttemptTrendsView view(*tool);
    showAndSettle(view);
    // The issue is set straight on the model after a good load, so attempts and a selected detail
    // exist when the error appears.
    model->attemptTrendsModel().attemptsIssue.set(std::string("player.db is unreadable"));
    const QStringList texts = attemptsPageTexts(view);
    EXPECT_TRUE(texts.contains("Attempt history unavailable"));
    EXPECT_TRUE(texts.contains("player.db is unreadable"));
    EXPECT_TRUE(texts.contains("Attempt trends"));
    EXPECT_TRUE(view.filtersPanel()->isVisibleTo(&view));
    EXPECT_EQ(view.findChild<AttemptTrendCharts*>(), nullptr);
    EXPECT_FALSE(view.history()->isVisibleTo(&view));
    // The detail was loaded on its own and does not depend on the list's error, so it stays.
    EXPECT_NE(view.detailView(), nullptr);
}

TEST_F(AttemptTrendsViewTest, ChoosingAnEncounterReloadsAndKeepsTheSelectionOnlyWhenItStillPasses) {
    fillFixtureAttempts();
    AttemptTrendsView view(*tool);
    showAndSettle(view);

    // Attempt a4 is an Inferno run but not the newest, so keeping it selected can be told apart
    // from falling back to the newest, a2.
    view.filters().selectedAttemptID.set(std::string("a4"));
    view.filters().selectedEncounterSlug.set(std::string("inferno"));
    // The size is part of the condition because the page still looks settled on the old four
    // attempts until the reload begins.
    harness.drainUntil([&] { return model->attemptTrendsModel().attempts().size() == 2 && loadsSettled(view); });
    EXPECT_EQ(historyColumn(view.historyModel(), AttemptHistoryListModel::idRole), (QStringList{"a2", "a4"}));
    EXPECT_EQ(view.filters().selectedAttemptID(), "a4");

    // Attempt a4 is not a Fight Cave run, so it drops out of the list and the selection moves to
    // a3, the one attempt left.
    view.filters().selectedEncounterSlug.set(std::string("tzhaar-fight-cave"));
    harness.drainUntil([&] { return model->attemptTrendsModel().attempts().size() == 1 && loadsSettled(view); });
    EXPECT_EQ(view.filters().selectedAttemptID(), "a3");
    EXPECT_EQ(view.detailView()->attemptID(), "a3");
}

TEST_F(AttemptTrendsViewTest, ALoggedDeathIsSelectedEvenWhenTheFiltersHideIt) {
    fillFixtureAttempts();
    storeDeath("death-1", 9551, harness.clock->now() - std::chrono::minutes(30));
    AttemptTrendsView view(*tool);
    showAndSettle(view);
    // Suggestions can arrive after the list and the detail have settled, so they need a wait of
    // their own.
    harness.drainUntil([&] { return !model->attemptTrendsModel().deathAttemptSuggestions().empty(); });
    // Attempt a1 is completed and stays selected, while an attempt logged from a death is hidden
    // by this filter.
    view.filters().selectedOutcome.set(AttemptOutcome::completed);
    ASSERT_EQ(view.filters().selectedAttemptID(), "a1");

    const auto suggestion = model->attemptTrendsModel().deathAttemptSuggestions().front();
    EXPECT_EQ(suggestion.encounterSlug, "tzhaar-fight-cave");
    view.logDeath(suggestion);
    // The event id is set at once and cleared when logging ends, so it serves as the busy flag for
    // the wait below.
    EXPECT_EQ(view.loggingDeathEventID(), "death-1");
    harness.drainUntil([&] { return !view.loggingDeathEventID().has_value(); });
    const auto selected = view.filters().selectedAttemptID();
    ASSERT_TRUE(selected.has_value());
    EXPECT_NE(*selected, "a1");
    harness.drainUntil([&] { return view.detailView() != nullptr && view.detailView()->attemptID() == *selected; });
    // The new attempt is selected although no history row shows it, so the detail cannot be tied
    // to the visible rows.
    EXPECT_FALSE(historyColumn(view.historyModel(), AttemptHistoryListModel::idRole)
                     .contains(QString::fromStdString(*selected)));
    // The suggestions are read again after the link, on the worker; wait for that read.
    harness.drainUntil([&] { return model->attemptTrendsModel().deathAttemptSuggestions().empty(); });
    EXPECT_TRUE(model->attemptTrendsModel().deathAttemptSuggestions().empty());
}

// Two hand-logged deaths, as a player's first evening of logging leaves
// them, show the charts, the split comparison and the history. At the
// narrowest window the title's button, the filter menus and the
// comparison's chips stack and the charts keep to one column, so the page
// only scrolls up and down; wide again, all is side by side as before.
TEST_F(AttemptTrendsViewTest, AtTheNarrowestWindowNothingIsCutOffAndWideItStaysSideBySide) {
    for (const std::int64_t wave : {42, 55}) {
        // Each save runs to its end before the next begins, so both attempts are stored before any
        // page opens.
        harness.run(tool->saveManualAttempt({"inferno", AttemptOutcome::death, wave, std::nullopt, std::nullopt},
                                            std::nullopt));
    }
    // The stored choice is set before the tab is built, so the tab opens on the attempts page
    // straight away.
    ToolsSectionChoice::choose(*harness.userDefaults, ToolsSection::attempts);
    // The tab asks this factory for a section's screen and gets a page for attempts alone; other
    // sections get a null pointer.
    ToolsTabView tab(*harness.userDefaults, [this](ToolsSection section, QWidget* parent) -> QWidget* {
        return section == ToolsSection::attempts ? new AttemptTrendsView(*tool, parent) : nullptr;
    });
    tab.resize(1280, 800);
    tab.show();
    auto* page = qobject_cast<AttemptTrendsView*>(tab.toolScreen());
    ASSERT_NE(page, nullptr);
    // The row count is needed because an empty history would also pass as settled.
    ASSERT_TRUE(harness.drainUntil([&] { return loadsSettled(*page) && page->historyModel().rowCount() == 2; }));
    auto* scroll = page->findChild<QScrollArea*>("attempt-trends-scroll");
    ASSERT_NE(scroll, nullptr);

    struct Case {
        int width;
        int height;
        bool stacked;
        int chartColumns;
    };
    // Wide comes first and last, so the final pass proves that the rows unstack and the charts
    // return to two columns after the narrow one.
    for (const Case c : {Case{1280, 800, false, 2}, Case{360, 640, true, 1}, Case{1280, 800, false, 2}}) {
        SCOPED_TRACE(c.width);
        tab.resize(c.width, c.height);
        // Nested layouts settle a level per turn of the loop.
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
        }
        // Content no wider than the viewport means there is nothing to scroll sideways.
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        const QStringList cuts = testing::scrollPageCuts(*scroll);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QStringLiteral("; ")).toStdString();
        // A missing row and a row in the wrong state both fail here, and the row's name is printed
        // to tell which one it was.
        for (const char* row : {"attempt-trends-header", "attempt-filters-menus", "attempt-split-compare-chips"}) {
            const auto* folding = page->findChild<FoldingRow*>(row);
            EXPECT_TRUE(folding != nullptr && folding->isStacked() == c.stacked) << row;
        }
        const auto* charts = page->findChild<AttemptTrendCharts*>();
        ASSERT_NE(charts, nullptr);
        EXPECT_EQ(charts->columnCount(), c.chartColumns);
    }
}

TEST_F(AttemptTrendsViewTest, ThePracticeActionSwitchesTheToolsTabAndLeavingDropsTheState) {
    fillFixtureAttempts();
    ToolsSectionChoice::choose(*harness.userDefaults, ToolsSection::attempts);
    ToolsTabView tab(*harness.userDefaults, [this](ToolsSection section, QWidget* parent) -> QWidget* {
        return section == ToolsSection::attempts ? new AttemptTrendsView(*tool, parent) : nullptr;
    });
    tab.resize(900, 900);
    tab.show();
    auto* page = qobject_cast<AttemptTrendsView*>(tab.toolScreen());
    ASSERT_NE(page, nullptr);
    harness.drainUntil([&] { return page->detailView() != nullptr; });
    // Sets a filter that the page built later must not inherit.
    page->filters().selectedOutcome.set(AttemptOutcome::death);

    page->practise("jad-basic");
    // The action must change the open tab and the stored choice alike.
    EXPECT_EQ(tab.section(), ToolsSection::practice);
    EXPECT_EQ(ToolsSectionChoice::current(*harness.userDefaults), ToolsSection::practice);

    // Choosing the section again makes the tab build a new page, so the earlier page pointer is
    // not used past this point.
    ToolsSectionChoice::choose(*harness.userDefaults, ToolsSection::attempts);
    auto* fresh = qobject_cast<AttemptTrendsView*>(tab.toolScreen());
    ASSERT_NE(fresh, nullptr);
    // Filters belong to the page, not to the tool model, so a new page starts without them.
    EXPECT_FALSE(fresh->filters().selectedOutcome().has_value());
    EXPECT_FALSE(fresh->filters().selectedEncounterSlug().has_value());
    harness.drainUntil([&] { return fresh->detailView() != nullptr; });
}

}  // namespace
}  // namespace orvane
