/*
 * Serves a flat list of category headings and entries to a Qt view, taken from a filtered
 * catalogue and joined with a borrowed ownership map. A tick goes round in a circle: setData()
 * only emits a request, and the check state changes once the owner calls setOwnership(), whose
 * dataChanged makes the view read it again. The filter text alone decides which rows exist;
 * ownership never adds or removes one.
 */
#include "screens/settings/AssumedUnlocksListModel.h"

#include "ui/QtText.h"

namespace orvane {

// The first lines come from filter_, so filter_ has to stay declared before lines_.
AssumedUnlocksListModel::AssumedUnlocksListModel(const std::vector<AssumedUnlockEntry>& catalogue, QObject* parent)
    : QAbstractListModel(parent), filter_(catalogue), lines_(filter_.lines({})) {}

bool AssumedUnlocksListModel::setFilter(std::string_view filter) {
    auto lines = filter_.lines(filter);
    // A reset makes an attached view drop its current row, so a filter text that leaves the same
    // lines must not cause one.
    if (lines == lines_) {
        return false;
    }
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
    return true;
}

void AssumedUnlocksListModel::setOwnership(const std::map<std::string, bool>& owned, bool editable) {
    owned_ = &owned;
    editable_ = editable;
    // With no rows the last index would be index(-1), which is invalid, so nothing is emitted.
    if (!lines_.empty()) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    }
}

int AssumedUnlocksListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

bool AssumedUnlocksListModel::isHeading(int row) const {
    return row >= 0 && row < rowCount() && !lines_[static_cast<std::size_t>(row)].entry.has_value();
}

int AssumedUnlocksListModel::rowOf(const QString& slug) const {
    const std::string wanted = slug.toStdString();
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        if (lines_[row].entry && filter_.entry(lines_[row]).slug == wanted) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

bool AssumedUnlocksListModel::owns(const std::string& slug) const {
    if (owned_ == nullptr) {
        return false;
    }
    // A slug missing from the map counts as not owned, the same as one stored as false.
    const auto found = owned_->find(slug);
    return found != owned_->end() && found->second;
}

QVariant AssumedUnlocksListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const AssumedUnlockLine& line = lines_[static_cast<std::size_t>(index.row())];
    if (!line.entry) {
        const QString category = toQString(filter_.groups()[line.group].category);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return category;
        case headingRole:
            return true;
        case dividerAboveRole:
            return line.dividerAbove;
        default:
            return {};
        }
    }
    const AssumedUnlockEntry& entry = filter_.entry(line);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return toQString(entry.name);
    case Qt::AccessibleDescriptionRole:
    case noteRole:
        // Without a note the variant is invalid, not an empty string.
        return entry.note ? QVariant(toQString(*entry.note)) : QVariant();
    case Qt::CheckStateRole:
        return owns(entry.slug) ? Qt::Checked : Qt::Unchecked;
    case headingRole:
    case dividerAboveRole:
        return false;
    case slugRole:
        return toQString(entry.slug);
    default:
        return {};
    }
}

Qt::ItemFlags AssumedUnlocksListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (isHeading(index.row())) {
        return Qt::ItemIsEnabled;
    }
    // Entries that cannot be edited lose the enabled flag as well as the checkable one.
    return editable_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::ItemIsSelectable;
}

bool AssumedUnlocksListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !editable_ || !index.isValid() || isHeading(index.row())) {
        return false;
    }
    // Only a request: the row shows what the store holds once it answers.
    Q_EMIT ownershipRequested(index.data(slugRole).toString(), value.toInt() == Qt::Checked);
    // True means that the request went out; the stored value may still be the old one.
    return true;
}

}  // namespace orvane
