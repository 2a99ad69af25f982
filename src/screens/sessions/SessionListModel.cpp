/*
 * Holds the rows of the sessions list and turns each replacement of them into the smallest run of
 * change signals it can work out. setRows compares whole lists from both ends, while replaceRows
 * works on a known stretch. Both overwrite rows in place first and then remove or insert the
 * difference in length. Texts are not stored: dayTitle, content and data format them on request
 * with the shared formatters.
 */
#include "screens/sessions/SessionListModel.h"

#include <algorithm>
#include <iterator>

#include "ui/QtText.h"

namespace orvane {

SessionListModel::SessionListModel(QObject* parent) : QAbstractListModel(parent) {}

// With old rows A B D and new rows A B C D, the head is 2 and the tail 1, so one row is inserted
// at 2 and nothing is announced as changed.
void SessionListModel::setRows(std::vector<Row> rows) {
    const std::size_t oldCount = rows_.size();
    const std::size_t newCount = rows.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && rows_[head] == rows[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // The tail may not reach into the head. Going from A A to A A A, the head is 2; a tail counted
    // over the same rows would also be 2, and the unsigned subtraction below would wrap around.
    while (tail < oldCount - head && tail < newCount - head &&
           rows_[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = oldCount - head - tail;
    const std::size_t newMiddle = newCount - head - tail;
    // Rows changed in place, within the shorter of the two middles.
    const std::size_t changed = std::min(oldMiddle, newMiddle);
    for (std::size_t i = 0; i < changed; ++i) {
        rows_[head + i] = std::move(rows[head + i]);
    }
    if (changed > 0) {
        // No roles are named, which means anything may have changed. A header may have become a
        // session here, so the view has to lay out again.
        Q_EMIT dataChanged(index(static_cast<int>(head)), index(static_cast<int>(head + changed - 1)));
    }
    // Both lists share the head and the overwritten rows, so this one position is right in the old
    // rows and in the new ones.
    const int from = static_cast<int>(head + changed);
    if (oldMiddle > newMiddle) {
        // The last row passed to Qt is inclusive, hence the -1. The rows may change only between
        // the begin and end calls, or views would hold wrong indexes.
        beginRemoveRows({}, from, from + static_cast<int>(oldMiddle - newMiddle) - 1);
        rows_.erase(rows_.begin() + from, rows_.begin() + from + static_cast<std::ptrdiff_t>(oldMiddle - newMiddle));
        endRemoveRows();
    } else if (newMiddle > oldMiddle) {
        beginInsertRows({}, from, from + static_cast<int>(newMiddle - oldMiddle) - 1);
        rows_.insert(rows_.begin() + from, std::make_move_iterator(rows.begin() + from),
                     std::make_move_iterator(rows.begin() + from + static_cast<std::ptrdiff_t>(newMiddle - oldMiddle)));
        endInsertRows();
    }
}

// The caller must keep from + removed within the present rows, as nothing here checks it.
// Replacing 3 rows by 5 compares the first 3 pairs and then inserts 2 rows at from + 3.
void SessionListModel::replaceRows(std::size_t from, std::size_t removed, std::vector<Row> rows) {
    const std::size_t kept = std::min(removed, rows.size());
    // Each run of changed rows is announced on its own, so the rows alike
    // between them keep what the view and its delegate hold of them.
    for (std::size_t i = 0; i < kept;) {
        if (rows_[from + i] == rows[i]) {
            ++i;
            continue;
        }
        const std::size_t runStart = i;
        bool sameKinds = true;
        // If rows 0, 2 and 3 differ and row 1 does not, this gives two signals: 0 to 0 and 2 to 3.
        while (i < kept && rows_[from + i] != rows[i]) {
            auto& listed = rows_[from + i];
            // The kinds are compared before the move overwrites the old row. One header that turns
            // into a session is enough to make the whole run need a new layout.
            sameKinds = sameKinds && listed.index() == rows[i].index();
            listed = std::move(rows[i]);
            ++i;
        }
        // Rows that stayed headers or sessions keep their heights: the view repaints them in place.
        Q_EMIT dataChanged(index(static_cast<int>(from + runStart)), index(static_cast<int>(from + i - 1)),
                           sameKinds ? QList<int>{Qt::DisplayRole, rowContentRole} : QList<int>{});
    }
    const int at = static_cast<int>(from + kept);
    if (removed > kept) {
        beginRemoveRows({}, at, at + static_cast<int>(removed - kept) - 1);
        rows_.erase(rows_.begin() + at, rows_.begin() + at + static_cast<std::ptrdiff_t>(removed - kept));
        endRemoveRows();
    } else if (rows.size() > kept) {
        beginInsertRows({}, at, at + static_cast<int>(rows.size() - kept) - 1);
        rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(kept)),
                     std::make_move_iterator(rows.end()));
        endInsertRows();
    }
}

QString SessionListModel::dayTitle(const DayRow& row) const {
    return toQString(SessionListing::dayTitle(row, formatters_));
}

SessionRowContent SessionListModel::content(const SessionRow& row) const {
    return SessionListing::rowContent(row, formatters_);
}

int SessionListModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has no rows.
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
            // A row is either a day or a session, so when `day` is null `session` can be
            // dereferenced.
            return day ? dayTitle(*day)
                       : toQString(SessionsPageContent::timeRangeLabel(session->session, formatters_.local));
        case isHeaderRole:
            return day != nullptr;
        case sessionIDRole:
            // A header answers with an invalid QVariant, which a caller can tell from an ID.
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
    // Sessions are enabled but not selectable, so the view's own selection does not mark them;
    // their selected look comes from the row's own field.
    return std::holds_alternative<SessionRow>(rows_[static_cast<std::size_t>(index.row())]) ? Qt::ItemIsEnabled
                                                                                            : Qt::NoItemFlags;
}

}  // namespace orvane
