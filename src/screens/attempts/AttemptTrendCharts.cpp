/*
 * Turns one set of trend data into five titled panels and lays them out in a grid that folds
 * between two columns and one. The constructor takes the data over, builds each panel once and
 * then places them; later resizes only move the same panels about. Each panel builder follows one
 * pattern: an empty message if its part of the data is empty, otherwise a chart, handed with title
 * and sentence to a shared frame builder. The number of columns comes from the current width, and
 * the remembered count prevents needless work while the width changes within one layout.
 */
#include "screens/attempts/AttemptTrendCharts.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "features/attempts/AttemptTrendChartsContent.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvanePanel.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

using TrendContent = AttemptTrendChartsContent;

QString trendChartText(std::string_view text) { return toQString(text); }

// The chart is created without a parent; it gets one when chartPanel adds it to a panel's layout.
// The fixed height matches the least height of the empty message, so neighbouring panels stay
// about level whether or not they have data.
OrvaneMarkChart* attemptChart(const QString& name) {
    auto* chart = new OrvaneMarkChart;
    chart->setObjectName(name);
    chart->setFixedHeight(AttemptTrendCharts::chartHeight);
    return chart;
}

// A line in moss through amber points, one per attempt.
OrvaneMarkChart::Series trendEfficiencySeries(const std::vector<AttemptEfficiencyPoint>& points) {
    OrvaneMarkChart::Series series;
    series.lineColor = ColorToken::accentMoss;
    series.pointColor = ColorToken::accentAmber;
    series.points.reserve(points.size());
    // The attempt number, not the position in the list, is the x value: attempts 3 and 7 stand
    // four units apart even when nothing lies between them.
    for (const AttemptEfficiencyPoint& p : points) {
        series.points.emplace_back(static_cast<double>(p.attemptNumber), p.value);
    }
    return series;
}

}  // namespace

// The grid widget must exist before its layout, which is built on it, and both must exist before
// the panels, which take the grid as parent. The panel builders read the data_ member, because the
// parameter has been moved from by then.
AttemptTrendCharts::AttemptTrendCharts(AttemptTrendData data, std::optional<std::int64_t> personalBestWave,
                                       bool includesManualAttempts, QWidget* parent)
    : QWidget(parent), data_(std::move(data)), grid_(new QWidget(this)), gridLayout_(new QGridLayout(grid_)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (includesManualAttempts) {
        manualNote_ = new QWidget(this);
        manualNote_->setObjectName(QStringLiteral("attempt-trends-manual-note"));
        auto* row = new QHBoxLayout(manualNote_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new SourceBadge(FactSource::manual), 0, Qt::AlignVCenter);
        row->addWidget(
            new PlainLabel(trendChartText(TrendContent::manualNote), TextStyle::caption, ColorToken::textSecondary), 0,
            Qt::AlignVCenter);
        row->addStretch(1);
        column->addWidget(manualNote_);
    }
    grid_->setObjectName(QStringLiteral("attempt-trends-grid"));
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setHorizontalSpacing(TrendContent::columnSpacing);
    gridLayout_->setVerticalSpacing(16);
    // The order here is the reading order: arrange() fills the grid from left to right and top to
    // bottom by index in this list.
    panels_ = {waveDepthPanel(personalBestWave), deathHistogramPanel(), splitTrendPanel(), supplyPanel(),
               prayerPanel()};
    column->addWidget(grid_);
    column->addStretch(1);
    // The widget has not been laid out yet, so this width is provisional. The call still puts the
    // panels into the grid, and resizeEvent corrects the number of columns once the real width is
    // known.
    arrange(TrendContent::gridColumnCount(width()));
}

// Takes the widest least width among the note and the panels, and keeps the height the base class
// works out. With a note needing 180 px and panels needing 260 and 240, the result is 260, not the
// 500 and more that two columns side by side would ask for. QWidgetItem is used as a temporary
// because its minimumSize() weighs size policy, explicit minimum and hint together as a layout
// would; destroying it leaves the widget alone.
QSize AttemptTrendCharts::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    int width = manualNote_ != nullptr ? QWidgetItem(manualNote_).minimumSize().width() : 0;
    for (QWidget* panel : panels_) {
        width = std::max(width, QWidgetItem(panel).minimumSize().width());
    }
    least.setWidth(width);
    return least;
}

// Runs on each change of size, height alone included; arrange() returns at once unless the width
// has crossed the folding point.
void AttemptTrendCharts::resizeEvent(QResizeEvent* event) {
    arrange(TrendContent::gridColumnCount(event->size().width()));
    QWidget::resizeEvent(event);
}

// The number of columns must be at least 1, since it is a divisor below. columns_ starts at 0, so
// the first call with a valid count always places the panels.
void AttemptTrendCharts::arrange(int columns) {
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    for (QWidget* panel : panels_) {
        // This takes the panel out of the layout only; it remains a child of the grid and can be
        // added again at its new cell.
        gridLayout_->removeWidget(panel);
    }
    // No minimum column width in the layout: it would hold the page at two
    // columns' width and the grid could never fold.
    for (int c = 0; c < 2; ++c) {
        // A grid layout remembers the stretch of a column even when the column is empty. Without
        // the reset to 0, folding to one column would leave the second one claiming half the
        // width.
        gridLayout_->setColumnStretch(c, c < columns ? 1 : 0);
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // With two columns, index 3 lands in row 1, column 1, and index 4 alone in row 2, column
        // 0; with one column the index is the row. Top alignment lets a short panel keep its own
        // height beside a taller one.
        const int index = static_cast<int>(i);
        gridLayout_->addWidget(panels_[i], index / columns, index % columns, Qt::AlignTop);
    }
}

// Frames a chart or an empty message alike, stacking title, sentence and content. Adding the
// content to the layout makes the panel its parent, so callers may pass a widget that has none.
// The two labels have the same object names in all five panels, so a lookup must start from the
// panel's own name.
OrvanePanel* AttemptTrendCharts::chartPanel(const QString& name, const QString& title, const QString& sentence,
                                            QWidget* content) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, grid_);
    panel->setObjectName(name);
    QVBoxLayout* stack = panel->contentLayout();
    stack->setSpacing(12);
    auto* titleLabel = new PlainLabel(title, TextStyle::sectionTitle, ColorToken::textPrimary);
    titleLabel->setObjectName(QStringLiteral("title"));
    stack->addWidget(titleLabel);
    auto* sentenceLabel = new PlainLabel(sentence, TextStyle::caption, ColorToken::textSecondary);
    sentenceLabel->setObjectName(QStringLiteral("sentence"));
    sentenceLabel->setWordWrap(true);
    stack->addWidget(sentenceLabel);
    stack->addWidget(content);
    return panel;
}

QWidget* AttemptTrendCharts::chartEmpty(const QString& message) {
    auto* label = new PlainLabel(message, TextStyle::secondary, ColorToken::textSecondary);
    label->setObjectName(QStringLiteral("empty"));
    // The label takes ownership of the effect, which fades the text as drawn without needing a
    // colour of its own.
    auto* fade = new QGraphicsOpacityEffect(label);
    fade->setOpacity(0.75);
    label->setGraphicsEffect(fade);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // A least height rather than a fixed one, so a message that wraps over many lines in a narrow
    // column can still grow.
    label->setMinimumHeight(chartHeight);
    return label;
}

// Overlays two series: the waves as loose points and their rolling median as a smooth line without
// points.
QWidget* AttemptTrendCharts::waveDepthPanel(std::optional<std::int64_t> personalBestWave) {
    QWidget* content = nullptr;
    if (data_.waves.empty()) {
        content = chartEmpty(trendChartText(TrendContent::waveEmpty));
    } else {
        auto* chart = attemptChart(QStringLiteral("attempt-trends-wave-chart"));
        OrvaneMarkChart::Series waves;
        waves.line = OrvaneMarkChart::Line::none;
        waves.pointColor = ColorToken::accentAmber;
        OrvaneMarkChart::Series median;
        median.name = QStringLiteral("Rolling median");
        median.line = OrvaneMarkChart::Line::smooth;
        median.showsPoints = false;
        median.lineColor = ColorToken::accentMoss;
        // Each attempt adds one point to both series at the same x, so the median always has a
        // value directly above, below or on the attempt's own mark.
        for (const AttemptWaveTrendPoint& p : data_.waves) {
            const double x = static_cast<double>(p.attemptNumber);
            waves.points.emplace_back(x, static_cast<double>(p.wave));
            median.points.emplace_back(x, p.rollingMedian);
        }
        chart->setSeries({std::move(waves), std::move(median)});
        chart->setLegendShown(true);
        // The rule is drawn only when there is an annotation for it. Reading the wave inside
        // relies on personalBestAnnotation giving a text only when there is a personal best.
        if (const auto annotation = TrendContent::personalBestAnnotation(personalBestWave)) {
            chart->setRule(OrvaneMarkChart::Rule{static_cast<double>(*personalBestWave), toQString(*annotation)});
        }
        chart->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Wave"));
        content = chart;
    }
    return chartPanel(QStringLiteral("attempt-trends-wave-panel"), trendChartText(TrendContent::waveTitle),
                      toQString(TrendContent::waveSentence(data_, personalBestWave)), content);
}

// The buckets arrive already counted and labelled, so this only converts them, one bar per bucket
// in the order of the data.
QWidget* AttemptTrendCharts::deathHistogramPanel() {
    QWidget* content = nullptr;
    if (data_.deathWaves.empty()) {
        content = chartEmpty(trendChartText(TrendContent::deathEmpty));
    } else {
        auto* chart = attemptChart(QStringLiteral("attempt-trends-death-chart"));
        std::vector<OrvaneMarkChart::Bar> bars;
        for (const AttemptDeathWaveBucket& bucket : data_.deathWaves) {
            bars.push_back({toQString(bucket.label), static_cast<double>(bucket.count)});
        }
        chart->setBars(std::move(bars));
        content = chart;
    }
    return chartPanel(QStringLiteral("attempt-trends-death-panel"), trendChartText(TrendContent::deathTitle),
                      toQString(TrendContent::deathSentence(data_)), content);
}

QWidget* AttemptTrendCharts::splitTrendPanel() {
    QWidget* content = nullptr;
    if (data_.splits.empty()) {
        content = chartEmpty(trendChartText(TrendContent::splitEmpty));
    } else {
        auto* chart = attemptChart(QStringLiteral("attempt-trends-split-chart"));
        std::vector<OrvaneMarkChart::Series> lines;
        // Each section becomes its own named series, which the legend needs to tell the lines
        // apart. No colours are set here, so the series keep the chart's defaults.
        for (const TrendContent::SectionLine& line : TrendContent::splitLines(data_)) {
            OrvaneMarkChart::Series series;
            series.name = toQString(line.section);
            series.points.reserve(line.points.size());
            for (const auto& [number, seconds] : line.points) {
                series.points.emplace_back(static_cast<double>(number), seconds);
            }
            lines.push_back(std::move(series));
        }
        chart->setSeries(std::move(lines));
        chart->setLegendShown(true);
        chart->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Seconds"));
        content = chart;
    }
    return chartPanel(QStringLiteral("attempt-trends-split-panel"), trendChartText(TrendContent::splitTitle),
                      toQString(TrendContent::splitSentence()), content);
}

QWidget* AttemptTrendCharts::supplyPanel() {
    QWidget* content = nullptr;
    if (data_.supplyEfficiency.empty()) {
        content = chartEmpty(trendChartText(TrendContent::supplyEmpty));
    } else {
        auto* chart = attemptChart(QStringLiteral("attempt-trends-supply-chart"));
        // Shares its look with the prayer chart through trendEfficiencySeries, but leaves the
        // value range to the chart, since uses per wave have no natural upper limit.
        chart->setSeries({trendEfficiencySeries(data_.supplyEfficiency)});
        chart->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Uses / wave"));
        content = chart;
    }
    return chartPanel(QStringLiteral("attempt-trends-supply-panel"), trendChartText(TrendContent::supplyTitle),
                      toQString(TrendContent::supplySentence(data_)), content);
}

QWidget* AttemptTrendCharts::prayerPanel() {
    QWidget* content = nullptr;
    if (data_.prayerAccuracy.empty()) {
        content = chartEmpty(trendChartText(TrendContent::prayerEmpty));
    } else {
        auto* chart = attemptChart(QStringLiteral("attempt-trends-prayer-chart"));
        chart->setSeries({trendEfficiencySeries(data_.prayerAccuracy)});
        // Accuracy is charted as a fraction, so the axis is pinned to 0 to 1. A set of runs
        // between 0.92 and 0.95 then looks as steady as it is instead of being stretched over the
        // full height.
        chart->setFixedValueRange(0, 1);
        chart->setPercentValueLabels(true);
        chart->setAxisTitles(QStringLiteral("Attempt"), QString());
        content = chart;
    }
    return chartPanel(QStringLiteral("attempt-trends-prayer-panel"), trendChartText(TrendContent::prayerTitle),
                      toQString(TrendContent::prayerSentence(data_)), content);
}

}  // namespace orvane
