#include "screens/sessions/SessionTimelineListModel.h"

#include <algorithm>
#include <iterator>

#include "ui/QtText.h"

namespace orvane {

SessionTimelineListModel::SessionTimelineListModel(QObject* parent) : QAbstractListModel(parent) {}

TodaySoftIconKind SessionTimelineListModel::iconFor(const SessionTimelineKind& kind) {
    switch (kind.index()) {
        case 0:
            return TodaySoftIconKind::navigationActivities;
        case 1:
            return TodaySoftIconKind::sessionActive;
        case 2:
            return TodaySoftIconKind::sessionLoot;
        default:
            return TodaySoftIconKind::sessionDeath;
    }
}

void SessionTimelineListModel::setRows(std::vector<Row> rows) {
    // Newest first: a new event comes in above the rows shown while the
    // oldest may leave at the bottom, as the recent events move on. The new
    // rows above the first one shown go in first, so every row below keeps
    // its place, and what the view and its delegate keep of it.
    if (!rows_.empty()) {
        const auto first = std::find_if(rows.begin(), rows.end(),
                                        [&](const Row& row) { return row.entryID == rows_.front().entryID; });
        if (first != rows.end() && first != rows.begin()) {
            beginInsertRows({}, 0, static_cast<int>(first - rows.begin()) - 1);
            rows_.insert(rows_.begin(), rows.begin(), first);
            endInsertRows();
        }
    }
    // Rows alike at both ends stay; the rest are changed, removed or inserted between them.
    const std::size_t oldCount = rows_.size();
    const std::size_t newCount = rows.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && rows_[head] == rows[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < oldCount - head && tail < newCount - head &&
           rows_[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = oldCount - head - tail;
    const std::size_t newMiddle = newCount - head - tail;
    const std::size_t changed = std::min(oldMiddle, newMiddle);
    // Each run of rows that differ is announced on its own; rows alike between them stay as they are.
    for (std::size_t i = head; i < head + changed;) {
        if (rows_[i] == rows[i]) {
            ++i;
            continue;
        }
        const std::size_t runStart = i;
        while (i < head + changed && !(rows_[i] == rows[i])) {
            rows_[i] = std::move(rows[i]);
            ++i;
        }
        Q_EMIT dataChanged(index(static_cast<int>(runStart)), index(static_cast<int>(i - 1)));
    }
    const int from = static_cast<int>(head + changed);
    if (oldMiddle > newMiddle) {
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

int SessionTimelineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SessionTimelineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& entry = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return toQString(entry.content.title);
        case entryIDRole:
            return toQString(entry.entryID);
        case detailRole:
            return toQString(entry.content.detail);
        case timeRole:
            return toQString(entry.time);
        case iconRole:
            return static_cast<int>(entry.icon);
        case hasShareRole:
            return entry.content.shareKind.has_value();
        case Qt::AccessibleTextRole: {
            // What a screen reader says of the painted row: title, detail and time.
            QString name = toQString(entry.content.title);
            if (!entry.content.detail.empty()) {
                name += QStringLiteral(", ") + toQString(entry.content.detail);
            }
            if (!entry.time.empty()) {
                name += QStringLiteral(", ") + toQString(entry.time);
            }
            return name;
        }
        case Qt::AccessibleDescriptionRole:
            return entry.content.shareKind ? QStringLiteral("Press Enter to share") : QVariant();
        default:
            return {};
    }
}

}  // namespace orvane
