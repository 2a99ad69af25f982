#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "records/teaching/GameGuide.h"
#include "screens/teaching/TeachingLinkOpener.h"

namespace orvane {

class AdaptiveGridLayout;
class GuideDetailView;
class TeachingLibraryModel;

// The guides section: a card per guide in an adaptive grid (columns of at
// least 320 px), filtered by the search text; a card opens the guide page.
class GuideLibrarySectionView : public QWidget {
    Q_OBJECT
public:
    explicit GuideLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener = {},
                                     QWidget* parent = nullptr);
    ~GuideLibrarySectionView() override;

    void setSearchText(const QString& text);
    const std::vector<GameGuide>& shownGuides() const { return shown_; }
    // The open guide page, if any.
    GuideDetailView* openPage() const { return page_; }
    void openGuide(const GameGuide& guide);

private:
    void rebuild();

    TeachingLibraryModel& model_;
    TeachingLinkOpener opener_;
    std::string searchText_;
    std::vector<GameGuide> shown_;
    AdaptiveGridLayout* grid_ = nullptr;
    QPointer<GuideDetailView> page_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
