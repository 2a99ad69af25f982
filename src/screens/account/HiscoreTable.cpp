#include "screens/account/HiscoreTable.h"

#include <QGridLayout>

#include <algorithm>

#include "ui/OrvaneRowDivider.h"
#include "ui/PlainLabel.h"

namespace orvane {

namespace {

// Each row takes three lines of the grid: its cells; when compact, its rank
// under its name and its later figures under its first (an empty line takes
// no room or spacing); and its rule.
constexpr int kLinesPerRow = 3;
constexpr int kStretchColumn = 1;

}  // namespace

HiscoreTable::HiscoreTable(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(5);
    grid_->setColumnStretch(kStretchColumn, 1);
    grid_->setColumnMinimumWidth(kStretchColumn, 12);
}

void HiscoreTable::addRow(PlainLabel* name, const std::vector<PlainLabel*>& figures, PlainLabel* rank) {
    figureCount_ = static_cast<int>(figures.size());
    const int index = static_cast<int>(rows_.size());
    const int line = index * kLinesPerRow;
    name->setParent(this);
    name->setWordWrap(compact_);
    grid_->addWidget(name, line, 0);
    for (PlainLabel* figure : figures) {
        figure->setParent(this);
    }
    rank->setParent(this);
    rows_.push_back({name, figures, rank, new OrvaneRowDivider(ColorToken::borderDim, this), rank->minimumWidth()});
    place(rows_.back(), index);
}

void HiscoreTable::setCompact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    // Compact, the names take the room left, so a long one wraps only where it must.
    grid_->setColumnStretch(0, compact ? 1 : 0);
    grid_->setColumnStretch(kStretchColumn, compact ? 0 : 1);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        row.name->setWordWrap(compact);
        for (PlainLabel* figure : row.figures) {
            grid_->removeWidget(figure);
        }
        grid_->removeWidget(row.rank);
        grid_->removeWidget(row.divider);
        place(row, static_cast<int>(index));
    }
}

void HiscoreTable::place(const Row& row, int index) {
    const int line = index * kLinesPerRow;
    for (std::size_t k = 0; k < row.figures.size(); ++k) {
        const int column = static_cast<int>(k);
        if (compact_ && k > 0) {
            grid_->addWidget(row.figures[k], line + 1, 2 + column - 1);
        } else {
            grid_->addWidget(row.figures[k], line, 2 + column);
        }
    }
    // The rule spans only the columns in use: a column it alone reaches
    // would still take the grid's spacing and leave a gap at the right.
    if (compact_) {
        row.rank->setMinimumWidth(0);
        row.rank->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid_->addWidget(row.rank, line + 1, 0, 1, 2);
        grid_->addWidget(row.divider, line + 2, 0, 1, 2 + std::max(1, figureCount_ - 1));
    } else {
        row.rank->setMinimumWidth(row.rankMinimumWidth);
        row.rank->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(row.rank, line, rankColumn());
        grid_->addWidget(row.divider, line + 2, 0, 1, rankColumn() + 1);
    }
}

}  // namespace orvane
