#pragma once

#include <QWidget>

#include <vector>

#include "features/teaching/SlayerAdvisorContent.h"
#include "foundation/Signal.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QAbstractButton;
class QVBoxLayout;

namespace orvane {

class OrvaneDropdown;
class OrvaneSectionHeader;
class TeachingLibraryModel;

// The slayer section: master, goal and priority pickers over the master's
// tasks the player's level allows, ranked by the editorial scores.
class SlayerAdvisorSectionView : public QWidget {
    Q_OBJECT
public:
    explicit SlayerAdvisorSectionView(TeachingLibraryModel& model, TeachingLinkOpener opener = {},
                                      QWidget* parent = nullptr);
    ~SlayerAdvisorSectionView() override;

    const SlayerAdvisorChoices& choices() const { return choices_; }
    const std::vector<SlayerTaskRecommendation>& recommendations() const { return recommendations_; }
    // The priority segments: "From goal · …" first, then each dimension.
    const std::vector<QAbstractButton*>& prioritySegments() const { return segments_; }
    void chooseMaster(const std::string& slug);
    void chooseGoal(const std::string& goalID);
    void choosePriority(std::optional<SlayerGoalDimension> dimension);

private:
    void refresh();

    TeachingLibraryModel& model_;
    TeachingLinkOpener opener_;
    SlayerAdvisorChoices choices_;
    std::vector<SlayerTaskRecommendation> recommendations_;
    QWidget* headerHost_ = nullptr;
    QWidget* pickers_ = nullptr;
    std::vector<QAbstractButton*> segments_;
    QVBoxLayout* rows_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
