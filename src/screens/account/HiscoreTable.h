#pragma once

#include <QWidget>

#include <vector>

class QGridLayout;

namespace orvane {

class PlainLabel;

// Rows of hiscore figures with a dim rule below each. Wide, a row reads
// name, figures, rank on one line; compact, on two: the name and the first
// figure, then the rank and the other figures, a long name wrapping, so the
// table fits the narrowest window without scrolling sideways.
class HiscoreTable : public QWidget {
    Q_OBJECT
public:
    explicit HiscoreTable(QWidget* parent = nullptr);

    // The table takes the labels; every row has the same number of figures.
    void addRow(PlainLabel* name, const std::vector<PlainLabel*>& figures, PlainLabel* rank);

    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

private:
    struct Row {
        PlainLabel* name;
        std::vector<PlainLabel*> figures;
        PlainLabel* rank;
        QWidget* divider;
        int rankMinimumWidth;
    };
    void place(const Row& row, int index);
    int rankColumn() const { return 2 + figureCount_; }

    QGridLayout* grid_;
    std::vector<Row> rows_;
    int figureCount_ = 0;
    bool compact_ = false;
};

}  // namespace orvane
