#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "foundation/Signal.h"
#include "records/teaching/GameGuide.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QVBoxLayout;

namespace orvane {

class GuideDetailView;
class TeachingLibraryModel;

// A boss guide condensed for the moment before an attempt: its mistakes and
// the checklist marked "Met", "Not met" or "Unknown" (no reasons), with
// "Open condensed guide" for the full guide page.
class BossGuideLearnPanel : public QWidget {
    Q_OBJECT
public:
    BossGuideLearnPanel(TeachingLibraryModel& model, GameGuide guide, TeachingLinkOpener opener = {},
                        QWidget* parent = nullptr);
    ~BossGuideLearnPanel() override;

    GuideDetailView* openPage() const { return page_; }

private:
    void rebuildChecklist();

    TeachingLibraryModel& model_;
    GameGuide guide_;
    TeachingLinkOpener opener_;
    QVBoxLayout* checklist_ = nullptr;
    QPointer<GuideDetailView> page_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
