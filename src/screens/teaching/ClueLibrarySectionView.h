#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "records/teaching/GameClueStep.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QVBoxLayout;

namespace orvane {

class ClueDetailView;
class TeachingLibraryModel;

// The clues section: one row per clue step (kind symbol, text, "Tier · Kind",
// solution), filtered by the search text; a row opens the clue page.
class ClueLibrarySectionView : public QWidget {
    Q_OBJECT
public:
    explicit ClueLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener = {},
                                    QWidget* parent = nullptr);
    ~ClueLibrarySectionView() override;

    void setSearchText(const QString& text);
    const std::vector<GameClueStep>& shownClues() const { return shown_; }
    ClueDetailView* openPage() const { return page_; }
    void openClue(const GameClueStep& clue);

private:
    void rebuild();

    TeachingLibraryModel& model_;
    TeachingLinkOpener opener_;
    std::string searchText_;
    std::vector<GameClueStep> shown_;
    QVBoxLayout* rows_ = nullptr;
    QPointer<ClueDetailView> page_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
