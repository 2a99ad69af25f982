#pragma once

#include <QWidget>

#include <vector>

class QGridLayout;

namespace orvane {

class WatchlistItemRow;

// The watched items in reading order: two columns from 720 px of width, one
// below, 12 px apart both ways.
class WatchlistRowGrid : public QWidget {
    Q_OBJECT
public:
    explicit WatchlistRowGrid(QWidget* parent = nullptr);

    // Takes the rows over, in order, replacing the old ones.
    void setRows(std::vector<WatchlistItemRow*> rows);
    const std::vector<WatchlistItemRow*>& rows() const { return rows_; }
    int columnCount() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    QGridLayout* grid_ = nullptr;
    std::vector<WatchlistItemRow*> rows_;
    int columns_ = 1;
};

}  // namespace orvane
