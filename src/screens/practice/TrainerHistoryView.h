#pragma once

#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "features/practice/TrainerHistoryContent.h"
#include "sim/SimResult.h"

class QVBoxLayout;

namespace orvane {

class OrvaneDropdown;
class OrvaneMarkChart;
class OrvaneTimeSeriesChart;
class TrainerStreakChip;

// The practice history panel: header with the result count and a scenario
// filter, the accuracy chart, the streak chips and the switch-latency bars.
// Holds one choice of its own, the scenario; hidden without results.
class TrainerHistoryView : public QWidget {
    Q_OBJECT
public:
    TrainerHistoryView(const QString& title, std::vector<SimResult> results,
                       std::map<std::string, std::string> catalogTitles, QWidget* parent = nullptr);

    // New results; a chosen scenario none of them has falls back to all.
    void setResults(std::vector<SimResult> results);
    // The empty slug is all scenarios.
    void selectScenario(const std::string& slug);
    const std::string& selectedScenarioSlug() const { return selected_; }

    // What the last draw showed, and its parts (null when absent).
    const TrainerHistoryContent& content() const { return content_; }
    OrvaneDropdown* scenarioFilter() const { return filter_; }
    OrvaneTimeSeriesChart* accuracyChart() const { return accuracyChart_; }
    OrvaneMarkChart* latencyChart() const { return latencyChart_; }
    std::vector<TrainerStreakChip*> streakChips() const;

private:
    void rebuild();
    QWidget* headerRow(QWidget* parent);
    QWidget* latencySection(QWidget* parent);

    QString title_;
    std::vector<SimResult> results_;
    std::map<std::string, std::string> catalogTitles_;
    std::string selected_;
    TrainerHistoryContent content_;
    QVBoxLayout* layout_;
    QWidget* panel_ = nullptr;
    OrvaneDropdown* filter_ = nullptr;
    OrvaneTimeSeriesChart* accuracyChart_ = nullptr;
    OrvaneMarkChart* latencyChart_ = nullptr;
    QWidget* streakRow_ = nullptr;
};

}  // namespace orvane
