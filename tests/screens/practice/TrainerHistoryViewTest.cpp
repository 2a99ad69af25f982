/*
 * Checks a history view that summarises past trainer results as streak chips, an accuracy chart
 * and a latency chart. Helpers build results at fixed times with chosen latencies, streaks and
 * accuracies, so the expected figures can be worked out by hand. The tests follow how the set of
 * results and the chosen scenario together decide what is shown: with no results the view hides,
 * with one scenario it has no filter, and a choice narrows the charts, chips and header. New
 * results can also undo a choice.
 */
#include "screens/practice/TrainerHistoryView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>

#include <chrono>

#include "screens/practice/TrainerStreakChip.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTimeSeriesChart.h"

namespace orvane {
namespace {

// A fixed instant keeps the results' times the same on every run; `viewResult` places each one a
// number of minutes after it.
const Instant kViewBase{std::chrono::seconds(1'765'000'000)};

SimResult viewResult(const std::string& slug, int minute, std::vector<std::int64_t> latencies, std::int64_t streak,
                     double accuracy = 0.5) {
    // The id joins slug and minute, as in "single-jad30", so two results of one scenario need
    // different minutes to have different ids.
    return SimResult(slug + std::to_string(minute), "p1", slug, "graded", 1, 1000, accuracy,
                     SimResultMetrics::make(std::move(latencies), streak, 0, 0).encodeJSONString(),
                     kViewBase + std::chrono::minutes(minute));
}

QString chipValue(const TrainerHistoryView& view, const QString& title) {
    for (auto* chip : view.streakChips()) {
        if (chip->title() == title) {
            return chip->value();
        }
    }
    // A title no chip carries gives a null string, which then fails the caller's comparison with
    // the expected value.
    return {};
}

// Newest first, as the application model holds them.
std::vector<SimResult> twoScenarios() {
    // Streaks are 6, 0 and 2, and the accuracies 0.9, 0.4 and 0.6; the expected chip and chart
    // values below derive from these.
    return {viewResult("single-jad", 30, {80, 160}, 6, 0.9), viewResult("legacy-jad", 20, {}, 0, 0.4),
            viewResult("single-jad", 10, {40}, 2, 0.6)};
}

TEST(TrainerHistoryView, NoResultsShowsNothing) {
    // `isVisible()` is true only when the parents are shown as well, so the view sits in a shown
    // page. The page owns it and deletes it.
    QWidget page;
    auto* view = new TrainerHistoryView(QStringLiteral("Practice history"), {}, {}, &page);
    page.show();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->findChild<OrvanePanel*>(), nullptr);
    EXPECT_EQ(view->accuracyChart(), nullptr);
    view->setResults({viewResult("single-jad", 1, {}, 1)});
    EXPECT_TRUE(view->isVisible());
    view->setResults({});
    EXPECT_FALSE(view->isVisible());
}

TEST(TrainerHistoryView, OneScenarioHasNoFilter) {
    TrainerHistoryView view(QStringLiteral("Practice history"),
                            {viewResult("single-jad", 2, {50}, 3), viewResult("single-jad", 1, {}, 1)}, {});
    EXPECT_EQ(view.scenarioFilter(), nullptr);
    EXPECT_EQ(view.content().headerDetail, "Last 2");
    ASSERT_NE(view.accuracyChart(), nullptr);
    EXPECT_EQ(view.accuracyChart()->objectName(), "trainer-history-accuracy-chart");
    EXPECT_EQ(view.accuracyChart()->height(), 130);
    ASSERT_TRUE(view.accuracyChart()->fixedValueRange());
    EXPECT_EQ(view.accuracyChart()->fixedValueRange()->high, 100);
}

TEST(TrainerHistoryView, ChoosingAScenarioNarrowsEveryPart) {
    // Only "single-jad" is given a display name, so "Legacy Jad" has to come from the slug itself.
    // The scenarios are listed by name, not by newest result, which would put Single Jad first.
    TrainerHistoryView view(QStringLiteral("Practice history"), twoScenarios(), {{"single-jad", "Single Jad"}});
    ASSERT_NE(view.scenarioFilter(), nullptr);
    EXPECT_EQ(
        view.scenarioFilter()->options(),
        (QStringList{QStringLiteral("All scenarios"), QStringLiteral("Legacy Jad"), QStringLiteral("Single Jad")}));
    EXPECT_EQ(view.content().headerDetail, "Last 3");
    EXPECT_EQ(view.accuracyChart()->points().size(), 3u);
    EXPECT_EQ(chipValue(view, QStringLiteral("Best streak")), "6");
    // All three results count, the zero streak included: (6 + 0 + 2) / 3 is 2.67, shown as 2.7.
    EXPECT_EQ(chipValue(view, QStringLiteral("Avg best")), "2.7");

    // Picking through the dropdown's menu.
    QMenu menu;
    view.scenarioFilter()->populateMenu(menu);
    ASSERT_EQ(menu.actions().size(), 3);
    // Index 2 is Single Jad, after All scenarios and Legacy Jad.
    menu.actions()[2]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.selectedScenarioSlug(), "single-jad");
    EXPECT_EQ(view.content().headerDetail, "Last 2 \u00B7 Single Jad");
    // The chart is asked for again after the pick instead of keeping an earlier pointer, so the
    // test does not depend on the old chart surviving.
    ASSERT_NE(view.accuracyChart(), nullptr);
    ASSERT_EQ(view.accuracyChart()->points().size(), 2u);
    // The results arrive newest first but are plotted in time order, so the front point is the one
    // from minute 10, with accuracy 0.6 scaled to 60.
    EXPECT_EQ(view.accuracyChart()->points().front().value, 60.0);  // oldest first
    EXPECT_EQ(chipValue(view, QStringLiteral("Latest")), "6");
    // The streaks left are 6 and 2, which average 4.0.
    EXPECT_EQ(chipValue(view, QStringLiteral("Avg best")), "4.0");
    EXPECT_EQ(view.scenarioFilter()->selection(), "Single Jad");

    // The legacy results carry no streak or latency: both parts go.
    view.selectScenario("legacy-jad");
    EXPECT_TRUE(view.streakChips().empty());
    EXPECT_EQ(view.latencyChart(), nullptr);
    EXPECT_NE(view.accuracyChart(), nullptr);

    // The chosen scenario's results vanish: back to all scenarios.
    view.setResults({viewResult("single-jad", 40, {}, 1), viewResult("sol", 41, {}, 1)});
    // An empty slug stands for all scenarios.
    EXPECT_EQ(view.selectedScenarioSlug(), "");
    EXPECT_EQ(view.content().headerDetail, "Last 2");
    // One still there stays chosen.
    view.selectScenario("sol");
    view.setResults({viewResult("sol", 42, {}, 1), viewResult("single-jad", 43, {}, 1)});
    EXPECT_EQ(view.selectedScenarioSlug(), "sol");
}

TEST(TrainerHistoryView, LatencyBarsAreGreenUpTo150) {
    TrainerHistoryView view(QStringLiteral("Practice history"), {viewResult("single-jad", 1, {100, 170, 600}, 2)}, {});
    ASSERT_NE(view.latencyChart(), nullptr);
    EXPECT_EQ(view.latencyChart()->height(), 130);
    const auto& bars = view.latencyChart()->bars();
    // Bars are 50 ms wide: ten cover 0 to 500 and the eleventh takes everything above.
    ASSERT_EQ(bars.size(), 11u);
    EXPECT_EQ(bars[2].label, QString::fromUtf8("100\u2013150"));
    // A sample on a boundary belongs to the bar that starts there: 100 / 50 gives index 2. The
    // other samples, 170 and 600, lie outside this bar.
    EXPECT_EQ(bars[2].value, 1);
    EXPECT_EQ(bars[2].color, ColorToken::accentMoss);
    EXPECT_EQ(bars[3].label, QString::fromUtf8("150\u2013200"));
    EXPECT_EQ(bars[3].color, ColorToken::accentClay);
    EXPECT_EQ(bars[10].label, "500+");
    EXPECT_EQ(bars[10].color, ColorToken::accentClay);
    EXPECT_EQ(bars[0].color, ColorToken::accentMoss);
    EXPECT_EQ(view.content().latencyCaption, "3 switches \u00B7 green \u2264100 ms");
}

}  // namespace
}  // namespace orvane
