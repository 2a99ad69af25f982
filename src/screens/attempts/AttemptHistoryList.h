#pragma once

#include <QListView>

#include <functional>
#include <string>

namespace orvane {

class AttemptHistoryListModel;

// The attempt history rows: one list view whose delegate paints each row as
// a card (encounter, start time, source badge, wave, outcome). The view is
// as tall as its rows, so the page scrolls it; only rows in view are drawn.
class AttemptHistoryList : public QListView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 60;

    AttemptHistoryList(AttemptHistoryListModel& model, QWidget* parent = nullptr);

    // Fits the height to the rows after a reset.
    void fitToRows();
    // The row's attempt id was chosen.
    std::function<void(const std::string&)> onChoose;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    AttemptHistoryListModel& model_;
};

}  // namespace orvane
