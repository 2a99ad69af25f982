/*
 * Checks chart geometry as numbers and not as pixels. One part covers free functions for smooth
 * curves, percent labels and clamped coordinates; the other covers OrvaneMarkChart, which turns
 * series, bars and a rule into placed marks. The widget tests size a chart, give it data and read
 * the result through marks(), without showing it. Those with extreme input pass the chart to a
 * shared helper that looks for coordinates that are not finite and then renders it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "kit/ChartMarks.h"
#include "ui/OrvaneMarkChart.h"

namespace orvane {
namespace {

// Looks at the control points of curves too, since QPainterPath stores a cubic as three elements.
// An empty path counts as finite.
bool kitChartPathIsFinite(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) {
            return false;
        }
    }
    return true;
}

// Checks that coordinates are finite, not where they lie. Empty lists pass as well, so a test that
// needs a certain mark has to assert that itself.
void expectKitChartMarksFinite(const OrvaneMarkChart& chart) {
    const OrvaneMarkChart::Marks marks = chart.marks();
    for (const QPainterPath& line : marks.lines) {
        EXPECT_TRUE(kitChartPathIsFinite(line));
    }
    for (const QPointF& p : marks.points) {
        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    if (marks.rule) {
        EXPECT_TRUE(std::isfinite(marks.rule->y1()));
    }
    // And it paints.
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, so it is cleared before the chart paints on
    // it.
    image.fill(Qt::transparent);
    // QWidget::render is not const. The cast is allowed because the callers' charts are not const
    // objects themselves.
    const_cast<OrvaneMarkChart&>(chart).render(&image);
}

TEST(KitChart, SmoothCurvePassesThroughEveryPointAndSurvivesRepeats) {
    // The repeated {10, 5} makes a segment of zero length, where centripetal spacing, based on the
    // distance between points, would divide by zero. Five points still have to give four segments.
    const std::vector<KitPoint> points{{0, 0}, {10, 5}, {10, 5}, {30, -2}, {31, 40}};
    const std::vector<CubicSegment> curve = centripetalCatmullRom(points);
    ASSERT_EQ(curve.size(), points.size() - 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Segment i leads to point i + 1. The comparison is exact because the curve has to go
        // through the data, not near it.
        EXPECT_EQ(curve[i].end, points[i + 1]);
        for (const KitPoint c : {curve[i].control1, curve[i].control2}) {
            EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << "segment " << i;
        }
    }
    // Three evenly spaced points in a line stay on that line.
    const std::vector<KitPoint> straight{{0, 0}, {1, 1}, {2, 2}};
    for (const CubicSegment& s : centripetalCatmullRom(straight)) {
        // On this line x equals y, so a control point that strays from it shows as a difference
        // between its coordinates.
        EXPECT_NEAR(s.control1.x, s.control1.y, 1e-9);
        EXPECT_NEAR(s.control2.x, s.control2.y, 1e-9);
    }
    EXPECT_TRUE(centripetalCatmullRom(std::vector<KitPoint>{{1, 1}}).empty());
}

TEST(KitChart, PercentLabelsAndClampedCoordinates) {
    EXPECT_EQ(percentAxisLabel(0), "0%");
    // Floating-point noise must not reach the label: 60.00000001 percent reads as 60%.
    EXPECT_EQ(percentAxisLabel(0.6000000001), "60%");
    EXPECT_EQ(percentAxisLabel(1), "100%");
    // NaN compares false with both limits, so a plain clamp could let it through; here it becomes
    // the lower limit.
    EXPECT_EQ(clampChartCoordinate(std::nan(""), -5, 5), -5);
    EXPECT_EQ(clampChartCoordinate(1e300, -5, 5), 5);
    EXPECT_EQ(clampChartCoordinate(std::numeric_limits<double>::infinity() * -1, -5, 5), -5);
}

TEST(KitChart, FixedFractionScaleReadsAsPercentages) {
    OrvaneMarkChart chart;
    chart.resize(360, 190);
    chart.setSeries({{QString(), {{1, 0.25}, {2, 0.5}, {3, 1}}, OrvaneMarkChart::Line::straight, true, {}, {}}});
    // The smallest value is 0.25, so the 0% label expected below rests on this range and not on
    // the data.
    chart.setFixedValueRange(0, 1);
    chart.setPercentValueLabels(true);
    const QStringList labels = chart.marks().valueLabels;
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front(), QStringLiteral("0%"));
    EXPECT_EQ(labels.back(), QStringLiteral("100%"));
    // Attempt numbers label whole steps only, even around a single attempt.
    OrvaneMarkChart single;
    single.resize(360, 190);
    single.setSeries({{QString(), {{3, 12}}, OrvaneMarkChart::Line::smooth, true, {}, {}}});
    EXPECT_EQ(single.marks().categoryLabels, QStringList{QStringLiteral("3")});
    // A value far outside the fixed scale still places finitely.
    chart.setSeries({{QString(), {{1, 0.5}, {2, 1e300}}, OrvaneMarkChart::Line::smooth, true, {}, {}}});
    expectKitChartMarksFinite(chart);
}

// Whole values (deaths, waves) are labelled in whole steps; values with a
// fraction keep the scale's fractional steps.
TEST(KitChart, WholeValuesAreLabelledInWholeSteps) {
    const auto labelsOf = [](const std::vector<QPointF>& points, const std::vector<double>& bars) {
        OrvaneMarkChart chart;
        chart.resize(360, 190);
        // With no points no series is set, so a case made of bars is scaled by its bars alone.
        if (!points.empty()) {
            chart.setSeries({{QString(), points, OrvaneMarkChart::Line::straight, true, {}, {}}});
        }
        std::vector<OrvaneMarkChart::Bar> made;
        for (double value : bars) {
            made.push_back({QStringLiteral("x"), value, {}});
        }
        chart.setBars(std::move(made));
        return chart.marks().valueLabels;
    };
    // An empty labels list leaves the exact labels open; such a case is checked only for whole or
    // fractional steps.
    struct Case {
        const char* chart;
        std::vector<QPointF> points;
        std::vector<double> bars;
        QStringList labels;
    };
    const Case cases[] = {
        {"one death in one bar", {}, {1}, {QStringLiteral("0"), QStringLiteral("1")}},
        {"one attempt at wave 45", {{1, 45}}, {}, {QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("50")}},
        {"minutes of two attempts", {{1, 40}, {2, 41}}, {}, {}},
        {"rates with a fraction", {{1, 0.3}, {2, 1.7}}, {}, {}},
    };
    for (const auto& c : cases) {
        const QStringList labels = labelsOf(c.points, c.bars);
        ASSERT_FALSE(labels.isEmpty()) << c.chart;
        if (!c.labels.isEmpty()) {
            EXPECT_EQ(labels, c.labels) << c.chart;
        }
        // The case is recognised by its text, so a change to that text in the table has to be made
        // here too.
        const bool wholeData = std::string(c.chart) != "rates with a fraction";
        // A label is whole if it lacks the locale's decimal point: "45" is whole, "0.5" is not.
        const bool allWhole = std::all_of(labels.begin(), labels.end(), [](const QString& label) {
            return !label.contains(QLocale().decimalPoint());
        });
        // The check works both ways: fractional data labelled only in whole steps fails as well.
        EXPECT_EQ(allWhole, wholeData) << c.chart << ": " << labels.join(QStringLiteral(" ")).toStdString();
    }
}

TEST(KitChart, WildValuesNeverMakeNaNPaths) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Each set strains the scaling differently: one huge value, a gap within the line, no usable
    // value at all, both infinities, and three equal points, which give both axes a span of zero.
    const std::vector<std::vector<QPointF>> cases{
        {{1, 3}, {2, 1e18}, {3, 4}},   {{1, 30}, {2, nan}, {3, 45}}, {{1, nan}, {2, nan}},
        {{1, inf}, {2, -inf}, {3, 2}}, {{5, 5}, {5, 5}, {5, 5}},
    };
    for (const OrvaneMarkChart::Line line : {OrvaneMarkChart::Line::straight, OrvaneMarkChart::Line::smooth}) {
        for (const auto& points : cases) {
            OrvaneMarkChart chart;
            chart.resize(320, 190);
            chart.setSeries({{QStringLiteral("s"), points, line, true, {}, {}}});
            chart.setRule(OrvaneMarkChart::Rule{1e18, QStringLiteral("PB")});
            SCOPED_TRACE(points.size());
            expectKitChartMarksFinite(chart);
        }
    }
}

TEST(KitChart, LinesDenserThanThePixelsFillTheirEnvelope) {
    std::vector<QPointF> points;
    // At 2000 points over at most 320 px, more than six share each pixel column. Values swing
    // between 40 and 64, apart from a huge one at 700 and a missing one at 900.
    for (int i = 1; i <= 2000; ++i) {
        points.emplace_back(i, i == 700 ? 1e18 : (i == 900 ? std::nan("") : 40.0 + (i % 25)));
    }
    OrvaneMarkChart chart;
    chart.resize(320, 190);
    chart.setSeries({{QString(), points, OrvaneMarkChart::Line::smooth, false, {}, {}},
                     {QString(), {{1, 40}, {2000, 60}}, OrvaneMarkChart::Line::smooth, false, {}, {}}});
    const OrvaneMarkChart::Marks marks = chart.marks();
    // Filling is decided for each series: the second has two points over the same range and stays
    // a plain line.
    EXPECT_EQ(marks.filledLines, (std::vector<bool>{true, false}));
    // The shape may pass the plot by one plot height above and below, plus 2 px. For a plot 150 px
    // high that is 152 px each way, however large the value at 700.
    const QRectF reach = marks.plot.adjusted(-2, -marks.plot.height() - 2, 2, marks.plot.height() + 2);
    EXPECT_TRUE(reach.contains(marks.lines.front().boundingRect()));
    expectKitChartMarksFinite(chart);
}

TEST(KitChart, RuleIsDashedAndOnlyDrawnWhenSet) {
    OrvaneMarkChart chart;
    chart.resize(360, 190);
    chart.setSeries({{QString(), {{1, 10}, {2, 20}}, OrvaneMarkChart::Line::none, true, {}, {}}});
    EXPECT_FALSE(chart.marks().rule.has_value());
    // 45 lies far above the data's 10 to 20, so a scale fitted to the series alone would put the
    // rule outside the plot.
    chart.setRule(OrvaneMarkChart::Rule{45, QStringLiteral("PB 45")});
    const auto rule = chart.marks().rule;
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->y1(), rule->y2());
    EXPECT_EQ(rule->x1(), chart.marks().plot.left());
    EXPECT_EQ(rule->x2(), chart.marks().plot.right());
    // The axis widens to keep the rule in view.
    EXPECT_GE(rule->y1(), chart.marks().plot.top());

    const QPen pen = OrvaneMarkChart::rulePen(Qt::black);
    EXPECT_EQ(pen.widthF(), 1.5);
    // Round or square caps would add half the pen width, 0.75 px, to both ends of a dash, turning
    // 5 on and 4 off into 6.5 and 2.5.
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.dashOffset(), 0);
    // Qt measures dashes in pen widths: 5 px on and 4 px off.
    const QList<qreal> dashes = pen.dashPattern();
    ASSERT_EQ(dashes.size(), 2);
    // The stored dash is 5 / 1.5, about 3.33 pen widths, so a new pen width needs a new pattern to
    // keep these lengths.
    EXPECT_NEAR(dashes[0] * pen.widthF(), 5, 1e-9);
    EXPECT_NEAR(dashes[1] * pen.widthF(), 4, 1e-9);
}

TEST(KitChart, CategoriesBarsAndLegendKeepTheirTextVerbatim) {
    OrvaneMarkChart chart;
    chart.resize(360, 190);
    chart.setBars({{QStringLiteral("<b>x</b>"), 2}, {QStringLiteral("3–4"), 5}});
    const OrvaneMarkChart::Marks bars = chart.marks();
    EXPECT_EQ(bars.categoryLabels, (QStringList{QStringLiteral("<b>x</b>"), QStringLiteral("3–4")}));
    ASSERT_EQ(bars.bars.size(), 2u);
    // Bars stand on zero: the taller count reaches higher.
    EXPECT_EQ(bars.bars[0].bottom(), bars.bars[1].bottom());
    // Widget y grows downwards, so the bar for 5 has the smaller top.
    EXPECT_LT(bars.bars[1].top(), bars.bars[0].top());

    OrvaneMarkChart lines;
    lines.resize(360, 190);
    // The second series has no name and must not add an empty legend entry: two series give one
    // entry below.
    lines.setSeries({{QStringLiteral("<b>x</b>"), {{1, 1}, {2, 2}}, OrvaneMarkChart::Line::straight, true, {}, {}},
                     {QString(), {{1, 3}}, OrvaneMarkChart::Line::none, true, {}, {}}});
    // The legend is off until asked for, even when a series has a name.
    EXPECT_TRUE(lines.legendEntries().isEmpty());
    lines.setLegendShown(true);
    EXPECT_EQ(lines.legendEntries(), QStringList{QStringLiteral("<b>x</b>")});
    expectKitChartMarksFinite(lines);
}

}  // namespace
}  // namespace orvane
