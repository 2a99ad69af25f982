#pragma once

#include <QWidget>

#include <functional>

#include "features/mistakes/PracticeNextRecommendations.h"

namespace orvane {

// "Practice next": the ranked weaknesses with the drill that trains each and
// the kinds still gathering samples, or an empty state before there is any.
class PracticeNextPanel : public QWidget {
    Q_OBJECT
public:
    using LaunchAction = std::function<void(const DrillScenarioDefinition&)>;

    PracticeNextPanel(const PracticeNextRecommendations& recommendations, LaunchAction onLaunch,
                      QWidget* parent = nullptr);

private:
    QWidget* recommendationRow(std::size_t rank, const PracticeRecommendation& item, QWidget* parent);
    QWidget* drillButton(const PracticeRecommendation& item, QWidget* parent);
    QWidget* insufficientLines(const std::vector<WeaknessInsufficientSample>& samples, QWidget* parent);

    LaunchAction onLaunch_;
};

}  // namespace orvane
