#pragma once

#include <memory>
#include <optional>

#include "features/today/LoopSetupBannerContent.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "ui/OrvaneParchmentCard.h"

namespace orvane {

class FirstFittingContainer;
class OrvaneButton;
class TodayPlanningModel;

// "Set up your real loop": offers the missing core routines and a goal
// until both exist, then hides itself. Whether an install runs belongs to
// the page (`isInstalling`), so it survives the banner being rebuilt.
class LoopSetupBanner : public OrvaneParchmentCard {
    Q_OBJECT
public:
    LoopSetupBanner(TodayPlanningModel& model, std::shared_ptr<Published<bool>> isInstalling,
                    QWidget* parent = nullptr);

    // The arrangement showing now: the copy beside the buttons, or above them.
    FirstFittingContainer* arrangements() const { return fitting_; }
    QWidget* wideArrangement() const { return wide_; }
    QWidget* narrowArrangement() const { return narrow_; }
    // The controls of the arrangement showing now; null when not offered.
    OrvaneButton* installButton() const;
    OrvaneButton* goalButton() const;
    QString detailText() const { return detail_; }

Q_SIGNALS:
    void chooseGoalRequested();

private:
    struct Controls {
        OrvaneButton* install = nullptr;
        OrvaneButton* goal = nullptr;
    };

    void rebuild();
    void startInstall();
    QWidget* arrangement(bool wide, Controls& controls);

    TodayPlanningModel& model_;
    std::shared_ptr<Published<bool>> isInstalling_;
    FirstFittingContainer* fitting_ = nullptr;
    QWidget* wide_ = nullptr;
    QWidget* narrow_ = nullptr;
    Controls wideControls_;
    Controls narrowControls_;
    QString detail_;
    // What the shown controls were made from: the model announces every
    // stored event, and the banner's copy and buttons rarely change.
    struct Shown {
        LoopSetupBannerContent content;
        bool installing = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> shown_;
    bool hiddenWhileEmpty_ = false;
    SignalConnection changed_;
    SignalConnection installing_;
};

}  // namespace orvane
