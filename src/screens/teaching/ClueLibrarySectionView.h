#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "foundation/Signal.h"
#include "records/teaching/GameClueStep.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QListView;

namespace orvane {

class ClueDetailView;
class ClueStepListModel;
class TeachingLibraryModel;

// The clues section: one row per clue step (kind symbol, text, "Tier · Kind",
// solution), filtered by the search text; a row opens the clue page. The
// rows are one list view that scrolls itself, so a keystroke filters the
// list's model and creates no widgets.
class ClueLibrarySectionView : public QWidget {
    Q_OBJECT
public:
    explicit ClueLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener = {},
                                    QWidget* parent = nullptr);
    ~ClueLibrarySectionView() override;

    void setSearchText(const QString& text);
    std::vector<GameClueStep> shownClues() const;
    QListView* list() const { return list_; }
    ClueStepListModel* rows() const { return rows_; }
    ClueDetailView* openPage() const { return page_; }
    void openClue(const GameClueStep& clue);

private:
    TeachingLibraryModel& model_;
    TeachingLinkOpener opener_;
    QListView* list_ = nullptr;
    ClueStepListModel* rows_ = nullptr;
    QPointer<ClueDetailView> page_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
