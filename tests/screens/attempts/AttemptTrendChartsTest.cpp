/*
 * Checks the trend charts widget by building it from hand-written trend data and reading back its
 * labels, chart series, drawing marks and layout. Tests build the widget directly, without a model
 * or store, from a shared fixture or from the empty data set, and find panels and charts by object
 * name. Exact sentences are compared, so fixture numbers and expected texts must change together.
 * The later tests cover folding between one and two columns and drawing with values that are huge
 * or not finite.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "screens/attempts/AttemptTrendCharts.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvanePanel.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// The order matters: tests index this list by position, and the empty-data test pairs entry i with
// message i and sentence i. Position 1 is deaths, 3 is supplies and 4 is prayers.
const QStringList trendPanelNames{
    QStringLiteral("attempt-trends-wave-panel"), QStringLiteral("attempt-trends-death-panel"),
    QStringLiteral("attempt-trends-split-panel"), QStringLiteral("attempt-trends-supply-panel"),
    QStringLiteral("attempt-trends-prayer-panel")};

// Expected texts elsewhere are worked out from these numbers, so changing a count here changes a
// sentence there. The summary sentence is plain input and is not computed from the waves beside
// it.
AttemptTrendData trendChartsFixture() {
    AttemptTrendData data;
    data.summarySentence = "Best: wave 45 (attempt 3). Median wave 30 across your last 4 attempts.";
    data.waves = {{"a", 1, 20, 20}, {"b", 2, 31, 25.5}, {"c", 3, 45, 31}, {"d", 4, 38, 34.5}};
    data.deathWaves = {{"1-15", "Waves 1–15", 1, 15, 1}, {"16-30", "Waves 16–30", 16, 30, 2}};
    // Three splits share two labels, so the chart should show two lines. The second label looks
    // like markup on purpose, to prove that it is shown as typed.
    data.splits = {{"a-15", 1, "Waves 1–15", 300}, {"b-15", 2, "Waves 1–15", 290}, {"b-30", 2, "<b>x</b>", 400}};
    data.supplyEfficiency = {{"a", 1, 0.8}, {"c", 3, 0.5}};
    data.prayerAccuracy = {{"a", 1, 0.75}, {"b", 2, 0.9}};
    data.prayerByStyle = {{"magic", "Magic", 3, 4}, {"ranged", "Ranged", 4, 5}};
    return data;
}

QString trendPanelText(const QWidget& charts, const QString& panel, const char* child) {
    const auto* label = charts.findChild<QWidget*>(panel)->findChild<PlainLabel*>(QString::fromLatin1(child));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(AttemptTrendCharts, EmptyDataKeepsFivePanelsWithTheirMessages) {
    AttemptTrendCharts charts(AttemptTrendData::empty(), std::nullopt, false);
    charts.resize(700, 900);
    EXPECT_EQ(charts.grid()->findChildren<OrvanePanel*>().size(), 5);
    // With no data a panel holds a text label in place of a chart, so no chart object may exist at
    // all.
    EXPECT_TRUE(charts.findChildren<OrvaneMarkChart*>().isEmpty());
    const QStringList messages{
        QStringLiteral("Wave depth has not been captured yet."), QStringLiteral("No death waves recorded."),
        QStringLiteral("Split timing appears after completed wave markers."),
        QStringLiteral("No supply-use events recorded."), QStringLiteral("No verified prayer impacts recorded.")};
    const QStringList sentences{QStringLiteral("No attempts recorded yet."),
                                QStringLiteral("Completed runs and death events will populate this chart."),
                                QStringLiteral("Lower lines mean faster sections; each color is one wave section."),
                                QStringLiteral("Supply-use events are required for an efficiency line."),
                                QStringLiteral("Verified impact events are required for prayer accuracy.")};
    for (qsizetype i = 0; i < trendPanelNames.size(); ++i) {
        EXPECT_EQ(trendPanelText(charts, trendPanelNames[i], "empty"), messages[i]);
        EXPECT_EQ(trendPanelText(charts, trendPanelNames[i], "sentence"), sentences[i]);
        // The empty label reserves at least 190, the height the wave chart is checked for below,
        // so a panel without data is no shorter than one with a chart.
        EXPECT_GE(charts.findChild<QWidget*>(trendPanelNames[i])
                      ->findChild<PlainLabel*>(QStringLiteral("empty"))
                      ->minimumHeight(),
                  190);
    }
}

TEST(AttemptTrendCharts, ManualNoteLeadsOnlyWhenHandLoggedAttemptsAreCharted) {
    AttemptTrendCharts without(trendChartsFixture(), std::nullopt, false);
    EXPECT_EQ(without.manualNote(), nullptr);
    // The position in the layout is the point here: the grid is item 0 without a note and moves to
    // item 1 when the note leads.
    EXPECT_EQ(without.layout()->itemAt(0)->widget(), without.grid());

    AttemptTrendCharts with(trendChartsFixture(), std::nullopt, true);
    ASSERT_NE(with.manualNote(), nullptr);
    EXPECT_EQ(with.layout()->itemAt(0)->widget(), with.manualNote());
    EXPECT_EQ(with.layout()->itemAt(1)->widget(), with.grid());
    EXPECT_NE(with.manualNote()->findChild<PlainLabel*>(), nullptr);
}

TEST(AttemptTrendCharts, ChartsCarryTheirSeriesTitlesAndScales) {
    AttemptTrendCharts charts(trendChartsFixture(), std::nullopt, false);
    charts.resize(700, 900);
    const auto* wave = charts.findChild<OrvaneMarkChart*>(QStringLiteral("attempt-trends-wave-chart"));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->height(), 190);
    // The legend is compared as a whole list, so a second entry for the other wave series would
    // fail here.
    EXPECT_EQ(wave->legendEntries(), QStringList{QStringLiteral("Rolling median")});
    EXPECT_EQ(wave->series().at(1).line, OrvaneMarkChart::Line::smooth);

    const auto* prayer = charts.findChild<OrvaneMarkChart*>(QStringLiteral("attempt-trends-prayer-chart"));
    ASSERT_NE(prayer, nullptr);
    // The data holds 75% and 90%, yet the axis must run from 0% to 100%. A scale fitted to the
    // data would fail this.
    const QStringList labels = prayer->marks().valueLabels;
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front(), QStringLiteral("0%"));
    EXPECT_EQ(labels.back(), QStringLiteral("100%"));

    // One line per section; a label that looks like markup stays text.
    const auto* splits = charts.findChild<OrvaneMarkChart*>(QStringLiteral("attempt-trends-split-chart"));
    ASSERT_NE(splits, nullptr);
    // Entries follow the first appearance of a label in the fixture: the two splits for waves 1–15
    // merge into one, then the markup-like label comes second.
    EXPECT_EQ(splits->legendEntries(), (QStringList{QStringLiteral("Waves 1–15"), QStringLiteral("<b>x</b>")}));

    // The fixture has one death in waves 1–15 and two in 16–30, so the second bucket is named with
    // its count.
    EXPECT_EQ(trendPanelText(charts, trendPanelNames[1], "sentence"),
              QStringLiteral("Most deaths are in Waves 16–30 (2)."));
    // The last supply entry, 0.5, is the latest one and is written with two decimals.
    EXPECT_EQ(trendPanelText(charts, trendPanelNames[3], "sentence"),
              QStringLiteral("Latest: 0.50 supplies per wave; lower is more efficient."));
    // Both styles are added up: 3 + 4 correct out of 4 + 5 measured gives 7 of 9.
    EXPECT_EQ(trendPanelText(charts, trendPanelNames[4], "sentence"),
              QStringLiteral("7 of 9 measured impacts were protected correctly."));
}

TEST(AttemptTrendCharts, PersonalBestRuleAppearsOnlyWithAWave) {
    AttemptTrendCharts without(trendChartsFixture(), std::nullopt, false);
    const auto* plain = without.findChild<OrvaneMarkChart*>(QStringLiteral("attempt-trends-wave-chart"));
    EXPECT_FALSE(plain->rule().has_value());
    EXPECT_FALSE(trendPanelText(without, trendPanelNames[0], "sentence").contains(QStringLiteral("PB line")));

    AttemptTrendCharts with(trendChartsFixture(), 45, false);
    with.resize(700, 900);
    const auto* ruled = with.findChild<OrvaneMarkChart*>(QStringLiteral("attempt-trends-wave-chart"));
    ASSERT_TRUE(ruled->rule().has_value());
    EXPECT_EQ(ruled->rule()->annotation, QStringLiteral("PB 45"));
    // The rule must also reach the laid-out marks, not just be stored on the chart.
    EXPECT_TRUE(ruled->marks().rule.has_value());
    // The leading space shows that the text is appended to the summary sentence and does not
    // replace it.
    EXPECT_TRUE(trendPanelText(with, trendPanelNames[0], "sentence").endsWith(QStringLiteral(" PB line at wave 45.")));
}

TEST(AttemptTrendCharts, GridFoldsToOneColumnWhenTwoDoNotFit) {
    // Inside a narrower page it must be able to shrink and fold, never hold the page open.
    QWidget page;
    // Qt lays the page out as if shown, but no window appears on the screen.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&page);
    auto* charts = new AttemptTrendCharts(trendChartsFixture(), std::nullopt, false);
    column->addWidget(charts);
    page.resize(900, 1400);
    page.show();
    // Resizes reach nested layouts through events, so the column count is read after the loop has
    // run.
    QApplication::processEvents();
    EXPECT_EQ(charts->columnCount(), 2);
    page.resize(500, 1800);
    QApplication::processEvents();
    EXPECT_LE(charts->width(), 500);
    EXPECT_EQ(charts->columnCount(), 1);
    // Folding moves the same five panels; none may be lost or built twice.
    EXPECT_EQ(charts->grid()->findChildren<OrvanePanel*>().size(), 5);

    // Narrower than two columns' panels can be (the narrowest window) straight from two columns.
    page.resize(900, 1400);
    QApplication::processEvents();
    // This is fatal because the next step proves nothing unless it starts from two columns.
    ASSERT_EQ(charts->columnCount(), 2);
    page.resize(320, 2400);
    QApplication::processEvents();
    EXPECT_LE(charts->width(), 320);
    EXPECT_EQ(charts->columnCount(), 1);
}

TEST(AttemptTrendCharts, HugeWavesAndNaNSplitsDrawFinitely) {
    AttemptTrendData data = trendChartsFixture();
    // 10^18 still fits a signed 64-bit integer, whose limit is about 9.2 × 10^18, but it dwarfs
    // the other waves, which are at most 45.
    data.waves.push_back({"e", 5, 1'000'000'000'000'000'000, 1e18});
    data.splits.push_back({"e-15", 5, "Waves 1–15", std::nan("")});
    data.splits.push_back({"e-30", 5, "Waves 16–30", std::numeric_limits<double>::infinity()});
    AttemptTrendCharts charts(std::move(data), 1'000'000'000'000'000'000, false);
    charts.resize(700, 900);
    // The marks of every chart are checked, since one NaN or infinite coordinate in a path or
    // point is enough to spoil the drawing.
    for (const OrvaneMarkChart* chart : charts.findChildren<OrvaneMarkChart*>()) {
        const OrvaneMarkChart::Marks marks = chart->marks();
        for (const QPainterPath& path : marks.lines) {
            for (int i = 0; i < path.elementCount(); ++i) {
                ASSERT_TRUE(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y))
                    << chart->objectName().toStdString();
            }
        }
        for (const QPointF& p : marks.points) {
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << chart->objectName().toStdString();
        }
    }
    // Grabbing renders the widget into a pixmap, so the paint code runs on these values too.
    EXPECT_FALSE(charts.grab().isNull());
}

}  // namespace
}  // namespace orvane
