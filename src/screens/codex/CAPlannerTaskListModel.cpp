/*
 * Flattens the groups into pairs of a group position and an optional task position, one pair per
 * row, and answers each role by following the row's pair into the stored groups. The pairs are
 * plain positions, so both vectors must change together, inside one model reset.
 */
#include "screens/codex/CAPlannerTaskListModel.h"

#include "ui/QtText.h"

namespace orvane {

CAPlannerTaskListModel::CAPlannerTaskListModel(QObject* parent) : QAbstractListModel(parent) {}

void CAPlannerTaskListModel::setGroups(std::vector<CAPlannerScreenContent::Group> groups) {
    // An equal set of groups causes no reset, which would make the attached view lay out all its
    // rows again.
    if (groups == groups_) {
        return;
    }
    beginResetModel();
    groups_ = std::move(groups);
    entries_.clear();
    // Two groups with two tasks and one task give five rows: header 0, its tasks 0 and 1, header
    // 1, its task 0. A group without tasks still gets its header.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        entries_.push_back({g, std::nullopt});
        for (std::size_t t = 0; t < groups_[g].rows.size(); ++t) {
            entries_.push_back({g, t});
        }
    }
    endResetModel();
}

int CAPlannerTaskListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so any valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant CAPlannerTaskListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(entries_.size())) {
        return {};
    }
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    const auto& group = groups_[entry.group];
    if (!entry.task) {
        switch (role) {
            case IsHeaderRole:
                return true;
            case IsFirstGroupRole:
                return entry.group == 0;
            case Qt::DisplayRole:
                return toQString(group.bossTitle);
            case KillCountRole:
                // Without a count the variant stays invalid, which is what the delegate tests
                // before drawing the chip.
                return group.killCount ? QVariant(toQString(CAPlannerScreenContent::killCountChip(*group.killCount)))
                                       : QVariant();
            case KillCountAccessibleRole:
                return group.killCount
                           ? QVariant(toQString(CAPlannerScreenContent::killCountAccessibleName(*group.killCount)))
                           : QVariant();
            case TaskCountRole:
                return static_cast<qlonglong>(group.rows.size());
            default:
                return {};
        }
    }
    const auto& row = group.rows[*entry.task];
    switch (role) {
        case IsHeaderRole:
            return false;
        case Qt::DisplayRole:
            return toQString(row.task.name);
        case TaskIDRole:
            return toQString(row.task.id);
        case MetaLineRole:
            return toQString(row.metaLine);
        case DescriptionRole:
            return toQString(row.task.description);
        case DoneRole:
            return row.done;
        case ToggleAccessibleRole:
            return row.done ? QStringLiteral("Mark incomplete") : QStringLiteral("Mark complete");
        case SourceRole:
            return row.source ? QVariant(toQString(toString(*row.source))) : QVariant();
        case WikiURLRole:
            return toQString(row.wikiURL);
        default:
            return {};
    }
}

}  // namespace orvane
