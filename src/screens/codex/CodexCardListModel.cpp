/*
 * Serves cards through a level of indirection: rows_ holds positions in cards_, so a filter swaps
 * positions and leaves the cards where they are. With rows_ {4, 9}, view row 1 reads cards_[9].
 * setCards drops the earlier filter and shows the whole list, so a caller that filters must call
 * setRows after it.
 */
#include "screens/codex/CodexCardListModel.h"

#include <numeric>

namespace orvane {

void CodexCardListModel::setCards(std::vector<CodexCard> cards) {
    beginResetModel();
    cards_ = std::move(cards);
    rows_.resize(cards_.size());
    std::iota(rows_.begin(), rows_.end(), std::size_t{0});
    endResetModel();
}

void CodexCardListModel::setRows(std::vector<std::size_t> rows) {
    // An equal filter skips the reset, which would make an attached view lay itself out again.
    if (rows == rows_) {
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// The list is flat, so a valid parent has no children.
int CodexCardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CodexCardListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& card = this->card(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return card.name;
        case lineRole:
            return card.line;
        case symbolRole:
            return card.symbol;
        case iconRole:
            return card.icon ? QVariant(*card.icon) : QVariant();
        case keyRole:
            return card.key;
        case pictureTitleRole:
            return card.pictureTitle;
        case placeholderRole:
            return card.placeholder;
        default:
            return {};
    }
}

}  // namespace orvane
