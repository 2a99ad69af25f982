#pragma once

#include <QDialog>

#include <vector>

#include "foundation/Signal.h"
#include "records/teaching/GameClueStep.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QScrollArea;

namespace orvane {

class NotesSection;
class TeachingLibraryModel;

// One clue step as a window-modal sheet 560 px wide: the clue, its
// solution, location, requirements and source, and the player's note. It
// grows with its notes up to the screen's available height, then scrolls.
class ClueDetailView : public QDialog {
    Q_OBJECT
public:
    ClueDetailView(TeachingLibraryModel& model, GameClueStep clue, TeachingLinkOpener opener = {},
                   QWidget* parent = nullptr);
    ~ClueDetailView() override;

    const GameClueStep& clue() const { return clue_; }
    NotesSection* notes() const { return notes_; }
    // Recomputes the height from the content and the screen.
    void fitHeight();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameClueStep clue_;
    TeachingLinkOpener opener_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    NotesSection* notes_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
