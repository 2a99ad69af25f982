#pragma once

#include <QListView>

#include <functional>
#include <string>

namespace orvane {

class AttemptHistoryListModel;

// The attempt history rows: one list view whose delegate paints each row as
// a card (encounter, start time, source badge, wave, outcome). The view is
// as tall as its rows, so the page scrolls it; only rows in view are drawn.
// Where the widest encounter and time do not fit beside the badge, wave and
// outcome, every row puts those on a second line.
class AttemptHistoryList : public QListView {
    Q_OBJECT
public:
    // A row's height on one line.
    static constexpr int rowHeight = 60;

    AttemptHistoryList(AttemptHistoryListModel& model, QWidget* parent = nullptr);

    // Fits the height to the rows after a reset.
    void fitToRows();
    // The row's attempt id was chosen.
    std::function<void(const std::string&)> onChoose;

    // Whether rows put the badge, wave and outcome under the title.
    bool isStacked() const { return stacked_; }
    int currentRowHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measureRows();
    bool wantsStacking(int width) const;

    AttemptHistoryListModel& model_;
    double widestText_ = 0;
    double widestTrailing_ = 0;
    bool stacked_ = false;
};

}  // namespace orvane
