#include "screens/codex/CodexCardListModel.h"

namespace orvane {

void CodexCardListModel::setCards(std::vector<CodexCard> cards) {
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

int CodexCardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant CodexCardListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(cards_.size())) {
        return {};
    }
    const auto& card = cards_[static_cast<std::size_t>(index.row())];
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
