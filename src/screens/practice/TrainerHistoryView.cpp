/*
 * Draws the practice history by replacing the whole panel whenever the results or the scenario
 * change. The constructor, setResults() and selectScenario() all end in rebuild(), which derives
 * `content_` from the results, the catalog titles and the chosen slug, then creates just the parts
 * that content calls for. A pick in the dropdown comes back to selectScenario() through a queued
 * call. Pointers handed out by the accessors therefore hold only until the next rebuild.
 */
#include "screens/practice/TrainerHistoryView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

#include "screens/practice/TrainerStreakChip.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Shared by the accuracy and latency charts, so both are equally tall.
constexpr int kHistoryChartHeight = 130;

}  // namespace

// The layout lives as long as the view; rebuild() swaps just the panel inside it, so it has to
// exist before the first rebuild.
TrainerHistoryView::TrainerHistoryView(const QString& title, std::vector<SimResult> results,
                                       std::map<std::string, std::string> catalogTitles, QWidget* parent)
    : QWidget(parent),
      title_(title),
      results_(std::move(results)),
      catalogTitles_(std::move(catalogTitles)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("trainer-history"));
    layout_->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// The selection is checked against the new results, so they are stored first. Rebuilding comes
// last because it reads both.
void TrainerHistoryView::setResults(std::vector<SimResult> results) {
    results_ = std::move(results);
    selected_ = TrainerHistoryContent::selectionAfter(selected_, results_);
    rebuild();
}

// Stores the slug without checking it against the results, and rebuilds even when it equals the
// current one.
void TrainerHistoryView::selectScenario(const std::string& slug) {
    selected_ = slug;
    rebuild();
}

// Chips are found as direct children of the streak row, so they must be created with that row as
// parent. They come in the order rebuild() makes them: best, latest, average. Without a row the
// list is empty.
std::vector<TrainerStreakChip*> TrainerHistoryView::streakChips() const {
    if (streakRow_ == nullptr) {
        return {};
    }
    const auto chips = streakRow_->findChildren<TrainerStreakChip*>(Qt::FindDirectChildrenOnly);
    return {chips.begin(), chips.end()};
}

void TrainerHistoryView::rebuild() {
    content_ = TrainerHistoryContent::make(results_, catalogTitles_, selected_);
    // deleteLater() keeps the old panel alive until control returns to the event loop, so it is
    // first taken out of the layout and hidden; otherwise old and new would show together. Until
    // it is deleted it is still a child of this view, and a search by object name can find its
    // parts as well as the new ones. The accessors give the current ones.
    if (panel_ != nullptr) {
        layout_->removeWidget(panel_);
        panel_->hide();
        panel_->deleteLater();
    }
    // These all point into the panel being discarded. Cleared here, a part that is not built again
    // reads as absent, and the early return below leaves every one null.
    panel_ = nullptr;
    filter_ = nullptr;
    accuracyChart_ = nullptr;
    latencyChart_ = nullptr;
    streakRow_ = nullptr;
    // Inside a page it takes no space without results; a window of its own
    // is left to its owner.
    if (!isWindow()) {
        setVisible(content_.shown);
    }
    if (!content_.shown) {
        return;
    }
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel_ = panel;
    QVBoxLayout* stack = panel->contentLayout();
    stack->setSpacing(12);
    stack->addWidget(headerRow(panel));

    // The panel can be shown without accuracy points. The header is already in place by then, so
    // the filter, if there is one, stays within reach.
    if (content_.accuracy.empty()) {
        stack->addWidget(new PlainLabel(QString::fromLatin1(TrainerHistoryContent::noResultsText), TextStyle::caption,
                                        ColorToken::textSecondary, panel));
    } else {
        std::vector<TimeSeriesPoint> points;
        points.reserve(content_.accuracy.size());
        for (const auto& point : content_.accuracy) {
            points.push_back({point.recordedAt, point.percent});
        }
        accuracyChart_ = new OrvaneTimeSeriesChart(std::move(points), {}, QStringLiteral("Accuracy"), panel);
        accuracyChart_->setObjectName(QStringLiteral("trainer-history-accuracy-chart"));
        // A fixed range keeps the scale the same from one scenario to the next: 80 percent sits at
        // the same height whatever the other points are.
        accuracyChart_->setFixedValueRange(0, 100);
        accuracyChart_->setPointMarks(ColorToken::accentAmber);
        accuracyChart_->setFixedHeight(kHistoryChartHeight);
        stack->addWidget(accuracyChart_);
    }

    // Streaks are optional as a group: either all three chips appear or the row is not made and
    // `streakRow_` stays null.
    if (content_.streaks) {
        streakRow_ = new QWidget(panel);
        streakRow_->setObjectName(QStringLiteral("trainer-history-streaks"));
        auto* row = new QHBoxLayout(streakRow_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        const auto& streaks = *content_.streaks;
        row->addWidget(new TrainerStreakChip(QStringLiteral("Best streak"), QString::number(streaks.best), streakRow_),
                       0, Qt::AlignVCenter);
        row->addWidget(new TrainerStreakChip(QStringLiteral("Latest"), QString::number(streaks.latest), streakRow_), 0,
                       Qt::AlignVCenter);
        row->addWidget(
            new TrainerStreakChip(QStringLiteral("Avg best"),
                                  toQString(TrainerHistoryContent::averageText(streaks.averageBest)), streakRow_),
            0, Qt::AlignVCenter);
        row->addStretch(1);
        stack->addWidget(streakRow_);
    }

    if (!content_.latencyBars.empty()) {
        stack->addWidget(latencySection(panel));
    }
    layout_->addWidget(panel);
}

// Besides returning the row, this sets `filter_`, which stays null when there are no options to
// choose from. The title takes the spare width through its stretch of 1.
QWidget* TrainerHistoryView::headerRow(QWidget* parent) {
    // The filter goes under the title when both do not fit side by side.
    auto* row = new FoldingRow(12, 8, parent);
    row->setObjectName(QStringLiteral("trainer-history-header"));
    row->addWidget(new OrvaneSectionHeader(title_, toQString(content_.headerDetail), {}, row), 1);
    if (!content_.filterOptions.empty()) {
        QStringList labels;
        QString selectedLabel;
        for (const auto& option : content_.filterOptions) {
            labels << toQString(option.label);
            // The dropdown is given its selection as a label, so the slug is translated here. If
            // no option matches, the label stays empty.
            if (option.slug == selected_) {
                selectedLabel = labels.back();
            }
        }
        filter_ = new OrvaneDropdown(QStringLiteral("Scenario"), labels, selectedLabel, 180, 72, row);
        filter_->setObjectName(QStringLiteral("trainer-history-scenario-filter"));
        // The handler keeps its own copy of the options, in the order of the labels, so an index
        // still finds the right slug after `content_` has been replaced. The slug is copied again
        // into the queued call, which Qt drops if this view is destroyed first.
        const auto options = content_.filterOptions;
        connect(filter_, &OrvaneDropdown::selectionChanged, this, [this, options](int index, const QString&) {
            if (index >= 0 && static_cast<std::size_t>(index) < options.size()) {
                // After the menu's own signal returns; the rebuild replaces the dropdown.
                QMetaObject::invokeMethod(
                    this, [this, slug = options[static_cast<std::size_t>(index)].slug] { selectScenario(slug); },
                    Qt::QueuedConnection);
            }
        });
        row->addWidget(filter_, 0, Qt::AlignTop);
    }
    return row;
}

// Sets `latencyChart_` as well as returning the section. Each bucket becomes one bar with its
// sample count as height; slow buckets are clay and the rest moss.
QWidget* TrainerHistoryView::latencySection(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(new PlainLabel(QStringLiteral("Switch latency distribution"), TextStyle::caption,
                                    ColorToken::textSecondary, section));
    latencyChart_ = new OrvaneMarkChart(section);
    latencyChart_->setObjectName(QStringLiteral("trainer-history-latency-chart"));
    std::vector<OrvaneMarkChart::Bar> bars;
    for (const auto& bucket : content_.latencyBars) {
        bars.push_back({toQString(bucket.label), static_cast<double>(bucket.sampleCount),
                        TrainerHistoryContent::isSlowBar(bucket) ? ColorToken::accentClay : ColorToken::accentMoss});
    }
    latencyChart_->setBars(std::move(bars));
    latencyChart_->setAxisTitles(QStringLiteral("Latency"), QStringLiteral("Count"));
    latencyChart_->setFixedHeight(kHistoryChartHeight);
    stack->addWidget(latencyChart_);
    stack->addWidget(
        new PlainLabel(toQString(content_.latencyCaption), TextStyle::caption, ColorToken::textSecondary, section));
    return section;
}

}  // namespace orvane
