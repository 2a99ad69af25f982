#pragma once

#include <QWidget>

#include "foundation/Signal.h"

class QListView;

namespace orvane {

class OrvaneButton;
class OrvanePanel;
class TodayPinnedNotesListModel;
class TodayPlanningModel;

// "Pinned": the notes pinned to Today in their saved order, dragged into a
// new order or unpinned. Absent, not empty, when nothing is pinned; rebuilt
// from what the model publishes.
class TodayPinnedNotesSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 72;

    explicit TodayPinnedNotesSection(TodayPlanningModel& model, QWidget* parent = nullptr);

    // Null while nothing is pinned.
    OrvanePanel* panel() const { return panel_; }
    QListView* list() const { return list_; }
    TodayPinnedNotesListModel* listModel() const { return listModel_; }
    // The row widget shown for a row, and its unpin button.
    QWidget* rowWidget(int row) const;
    OrvaneButton* unpinButton(int row) const;

    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeRow(int row);
    void fitListHeight();

    TodayPlanningModel& model_;
    TodayPinnedNotesListModel* listModel_ = nullptr;
    OrvanePanel* panel_ = nullptr;
    QWidget* header_ = nullptr;
    QListView* list_ = nullptr;
    bool hiddenWhileEmpty_ = false;
    SignalConnection changed_;
};

}  // namespace orvane
