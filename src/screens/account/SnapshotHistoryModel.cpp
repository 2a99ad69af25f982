/*
 * Serves the stored snapshots to a view as text, formatting a row's time and counts whenever a
 * role is asked for and caching neither. Rows follow the vector's order; nothing is sorted here,
 * so the caller must pass the snapshots newest first.
 */
#include "screens/account/SnapshotHistoryModel.h"

#include "features/account/AccountPageContent.h"
#include "ui/QtText.h"

namespace orvane {

SnapshotHistoryModel::SnapshotHistoryModel(QObject* parent)
    : QAbstractListModel(parent), format_(std::make_unique<LocalizedFormatter>()) {}

SnapshotHistoryModel::~SnapshotHistoryModel() = default;

void SnapshotHistoryModel::setSnapshots(std::vector<HiscoreSnapshot> snapshots) {
    // The reset makes views drop their indexes and ask again; a selection does not survive it.
    beginResetModel();
    snapshots_ = std::move(snapshots);
    endResetModel();
}

int SnapshotHistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows in a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(snapshots_.size());
}

QVariant SnapshotHistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= snapshots_.size()) {
        return {};
    }
    const HiscoreSnapshot& snapshot = snapshots_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return toQString(format_->dateTime(snapshot.fetchedAt));
        case detailRole:
            return toQString(AccountPageContent::historyDetail(snapshot));
        case snapshotIDRole:
            return toQString(snapshot.id);
        case Qt::AccessibleTextRole:
            return toQString(format_->dateTime(snapshot.fetchedAt) + ", " +
                             AccountPageContent::historyDetail(snapshot));
        default:
            return {};
    }
}

}  // namespace orvane
