#pragma once

#include <QDialog>

#include <map>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "records/content/GameItem.h"
#include "records/teaching/GameGuide.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QGridLayout;
class QVBoxLayout;

namespace orvane {

class NotesSection;
class TeachingLibraryModel;

// One boss guide in full, as a window-modal sheet of 760 × 780: header with
// "Source", body, hazards, mistakes, the evaluated checklist, gear tiers,
// the starting inventory and the player's notes on the guide.
class GuideDetailView : public QDialog {
    Q_OBJECT
public:
    GuideDetailView(TeachingLibraryModel& model, GameGuide guide, TeachingLinkOpener opener = {},
                    QWidget* parent = nullptr);
    ~GuideDetailView() override;

    const GameGuide& guide() const { return guide_; }
    QGridLayout* inventoryGrid() const { return inventoryGrid_; }
    NotesSection* notes() const { return notes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildChecklist();
    void rebuildItems();

    TeachingLibraryModel& model_;
    GameGuide guide_;
    TeachingLinkOpener opener_;
    // Only the items this guide names, rebuilt when the item list is republished.
    std::map<std::string, GameItem> itemBySlug_;
    QVBoxLayout* checklist_ = nullptr;
    QVBoxLayout* gear_ = nullptr;
    QGridLayout* inventoryGrid_ = nullptr;
    NotesSection* notes_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
