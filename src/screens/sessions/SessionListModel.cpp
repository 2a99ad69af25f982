#include "screens/sessions/SessionListModel.h"

#include "ui/QtText.h"

namespace orvane {

SessionListModel::SessionListModel(QObject* parent) : QAbstractListModel(parent) {}

void SessionListModel::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SessionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& entry = rows_[static_cast<std::size_t>(index.row())];
    const auto* day = std::get_if<DayRow>(&entry);
    const auto* session = std::get_if<SessionRow>(&entry);
    switch (role) {
        case Qt::DisplayRole:
            return day ? toQString(day->title) : toQString(session->content.timeRange);
        case isHeaderRole:
            return day != nullptr;
        case sessionIDRole:
            return session ? toQString(session->sessionID) : QVariant();
        case isSelectedRole:
            return session && session->selected;
        default:
            return {};
    }
}

Qt::ItemFlags SessionListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return std::holds_alternative<SessionRow>(rows_[static_cast<std::size_t>(index.row())]) ? Qt::ItemIsEnabled
                                                                                            : Qt::NoItemFlags;
}

}  // namespace orvane
