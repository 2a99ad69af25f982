#pragma once

#include <QWidget>

#include <vector>

#include "features/attempts/AttemptSplitCompareRow.h"

namespace orvane {

class PlainLabel;

// The best-versus-latest split rows under a caption header: the section,
// the two runs' times and their difference in 72-px number columns, rows
// 0, 2, 4 … on the inset band, the difference coloured by its sign.
class AttemptSplitCompareTable : public QWidget {
    Q_OBJECT
public:
    // One data row; its cells show verbatim text.
    class Row : public QWidget {
    public:
        Row(const AttemptSplitCompareRow& row, bool banded, QWidget* parent = nullptr);
        bool isBanded() const { return banded_; }
        PlainLabel* label() const { return label_; }
        PlainLabel* best() const { return best_; }
        PlainLabel* latest() const { return latest_; }
        PlainLabel* delta() const { return delta_; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        bool banded_;
        PlainLabel* label_;
        PlainLabel* best_;
        PlainLabel* latest_;
        PlainLabel* delta_;
    };

    explicit AttemptSplitCompareTable(const std::vector<AttemptSplitCompareRow>& rows, QWidget* parent = nullptr);

    const std::vector<Row*>& rows() const { return rows_; }

    static constexpr int numberColumnWidth = 72;

private:
    QWidget* headerRow();

    std::vector<Row*> rows_;
};

}  // namespace orvane
