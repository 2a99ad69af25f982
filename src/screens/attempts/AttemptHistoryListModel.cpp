/*
 * Holds the attempts behind the history list and answers the view and its delegate role by role,
 * making each text on request without caching it. Replacing the attempts is a model reset, on
 * which AttemptHistoryList measures its rows again, while a new selection just announces changed
 * data. The filters supply the encounter titles and are held by reference, so they must outlive
 * the model.
 */
#include "screens/attempts/AttemptHistoryListModel.h"

#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptHistoryRowText.h"
#include "kit/BadgeStyle.h"
#include "ui/QtText.h"

namespace orvane {

AttemptHistoryListModel::AttemptHistoryListModel(const AttemptFilters& filters, QObject* parent)
    : QAbstractListModel(parent), filters_(filters) {}

// The selected id is left alone, so an attempt that is also in the new rows stays selected.
void AttemptHistoryListModel::setAttempts(std::vector<CombatAttempt> attempts) {
    beginResetModel();
    attempts_ = std::move(attempts);
    endResetModel();
}

void AttemptHistoryListModel::setSelectedID(std::optional<std::string> id) {
    if (id == selectedID_) {
        return;
    }
    selectedID_ = std::move(id);
    // With no rows there is no valid first or last index to send. Otherwise the whole range is
    // announced, which covers the old and the new selection without searching for either.
    if (!attempts_.empty()) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {selectedRole});
    }
}

int AttemptHistoryListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(attempts_.size());
}

QVariant AttemptHistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= attempts_.size()) {
        return {};
    }
    const CombatAttempt& attempt = attempts_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return toQString(filters_.encounterTitle(attempt.encounterSlug));
        case idRole:
            return toQString(attempt.id);
        case startedRole:
            return toQString(formatter_.abbreviatedDateShortTime(attempt.startedAt));
        case sourceRole:
            return static_cast<int>(attempt.factSource());
        case sourceTitleRole:
            return toQString(sourceBadgeStyle(attempt.factSource()).title);
        case waveRole:
            return toQString(AttemptHistoryRowText::waveLabel(attempt));
        case outcomeRole:
            return toQString(AttemptHistoryRowText::outcomeLabel(attempt));
        case outcomeColorRole:
            return static_cast<int>(AttemptHistoryRowText::outcomeColor(attempt));
        case selectedRole:
            // With nothing selected the optional is empty and equals no id, so this is false for
            // every row.
            return selectedID_ == attempt.id;
        default:
            return {};
    }
}

}  // namespace orvane
