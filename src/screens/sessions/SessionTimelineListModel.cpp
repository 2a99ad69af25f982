/*
 * Holds a timeline's rows for a Qt list view and turns each new list into row removals, insertions
 * and changes instead of a model reset. setRows tries three ways in turn: a cheap match for
 * entries added on top, a full match by entry ID, and last a match by place between equal ends.
 * The first two finish their checks before they change anything, so a false leaves both lists
 * whole for the next way. Rows are moved out of the incoming list, which is spent afterwards.
 */
#include "screens/sessions/SessionTimelineListModel.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "ui/QtText.h"

namespace orvane {

SessionTimelineListModel::SessionTimelineListModel(QObject* parent) : QAbstractListModel(parent) {}

// The case numbers are the places of the alternatives in SessionTimelineKind: reordering them
// there changes the icons here without a compile error. An index from 3 on takes the last icon.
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

// Neither range is checked, so `at + count` and `from + count` must lie within their lists. The
// row count stays the same. If rows 0, 1 and 3 of five differ, two announcements go out: 0 to 1,
// and 3 to 3.
void SessionTimelineListModel::rewriteRuns(std::size_t at, std::vector<Row>& rows, std::size_t from,
                                           std::size_t count) {
    for (std::size_t i = 0; i < count;) {
        // Equality leaves `measured` out, so a row that shows the same is not replaced and keeps
        // its measured height.
        if (rows_[at + i] == rows[from + i]) {
            ++i;
            continue;
        }
        const std::size_t runStart = i;
        while (i < count && !(rows_[at + i] == rows[from + i])) {
            // The incoming row's `measured` comes along, so a height taken for the old texts does
            // not outlive them.
            rows_[at + i] = std::move(rows[from + i]);
            ++i;
        }
        // `i` is now one past the run, while dataChanged takes its last row inclusively.
        Q_EMIT dataChanged(index(static_cast<int>(at + runStart)), index(static_cast<int>(at + i) - 1));
    }
}

// With C, B, A shown and E, D, C, B coming in, `top` is 2 and `kept` is 2: A is removed at row 2,
// then E and D are inserted as rows 0 and 1.
bool SessionTimelineListModel::followShiftedEntries(std::vector<Row>& rows) {
    // With either list empty there is no first entry to line up; followEntries then inserts or
    // removes all rows.
    if (rows_.empty() || rows.empty()) {
        return false;
    }
    std::size_t top = 0;
    // The place where the first shown entry now sits is the number of new rows above it. If it is
    // gone, the lists cannot be lined up this way.
    while (top < rows.size() && rows[top].entryID != rows_.front().entryID) {
        ++top;
    }
    if (top == rows.size()) {
        return false;
    }
    // The overlap ends with the shorter list: either shown rows are left over and leave, or
    // incoming rows are left over and are appended, not both.
    const std::size_t kept = std::min(rows.size() - top, rows_.size());
    for (std::size_t i = 0; i < kept; ++i) {
        if (rows[top + i].entryID != rows_[i].entryID) {
            return false;
        }
    }
    // An entry both leaving below and coming in on top has moved: that is
    // for the full match to order.
    for (std::size_t i = kept; i < rows_.size(); ++i) {
        for (std::size_t j = 0; j < top; ++j) {
            if (rows[j].entryID == rows_[i].entryID) {
                return false;
            }
        }
    }
    // The bottom goes first, so the kept rows keep their indexes and `rows_` is exactly `kept`
    // long for the steps below.
    if (rows_.size() > kept) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(rows_.size()) - 1);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(kept), rows_.end());
        endRemoveRows();
    }
    // This has to come before the insertion on top: until then shown row i still pairs with
    // incoming row `top + i`.
    rewriteRuns(0, rows, top, kept);
    if (top > 0) {
        beginInsertRows({}, 0, static_cast<int>(top) - 1);
        rows_.insert(rows_.begin(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(top)));
        endInsertRows();
    }
    // `rows_` now holds `top + kept` rows. With 5 incoming, `top` 1 and `kept` 3, the one row left
    // over is inserted as row 4.
    if (rows.size() > top + kept) {
        const int from = static_cast<int>(rows_.size());
        beginInsertRows({}, from, from + static_cast<int>(rows.size() - top - kept) - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(top + kept)),
                     std::make_move_iterator(rows.end()));
        endInsertRows();
    }
    return true;
}

// With D, C, B, A shown and E, D, B, A coming in, C is removed at row 1, E is inserted at row 0,
// and D, B and A are rewritten only where they differ.
bool SessionTimelineListModel::followEntries(std::vector<Row>& rows) {
    // Which entries each list holds, read before either changes.
    std::vector<bool> stays(rows_.size());
    std::vector<bool> wasShown(rows.size());
    {
        // The views point into the entry IDs of both lists, so the sets end with this block,
        // before a row is moved or erased. Only the flags live on.
        std::unordered_set<std::string_view> incoming;
        std::unordered_set<std::string_view> shown;
        for (const auto& row : rows) {
            incoming.insert(row.entryID);
        }
        for (const auto& row : rows_) {
            shown.insert(row.entryID);
        }
        if (incoming.size() != rows.size() || shown.size() != rows_.size()) {
            return false;  // an entry listed twice: matched by place
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            stays[i] = incoming.contains(rows_[i].entryID);
        }
        for (std::size_t j = 0; j < rows.size(); ++j) {
            wasShown[j] = shown.contains(rows[j].entryID);
        }
    }
    // The entries in both must be in the same order in both, else matched by place.
    for (std::size_t i = 0, j = 0; i < rows_.size(); ++i) {
        if (!stays[i]) {
            continue;
        }
        // This needs no bound: IDs are unique in both lists here, so each staying row has one
        // flagged partner in `rows`. B, A against A, B fails at the first pair.
        while (!wasShown[j]) {
            ++j;
        }
        if (rows_[i].entryID != rows[j].entryID) {
            return false;
        }
        ++j;
    }
    // The entries that left, in runs from the bottom.
    for (std::size_t end = rows_.size(); end > 0;) {
        if (stays[end - 1]) {
            --end;
            continue;
        }
        // Rows from `begin` up to `end` leave together. The rows above them do not shift, so
        // `stays` still fits the part yet to be walked.
        std::size_t begin = end - 1;
        while (begin > 0 && !stays[begin - 1]) {
            --begin;
        }
        beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end) - 1);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(begin),
                    rows_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = begin;
    }
    // The new entries where they belong, and the kept ones rewritten, each in runs.
    std::size_t at = 0;
    for (std::size_t j = 0; j < rows.size();) {
        // Here `rows_` holds just the kept entries in their final order. Everything before `at` is
        // finished and matches the incoming rows before `j`.
        if (!wasShown[j]) {
            std::size_t end = j;
            while (end < rows.size() && !wasShown[end]) {
                ++end;
            }
            beginInsertRows({}, static_cast<int>(at), static_cast<int>(at + end - j) - 1);
            rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                         std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(j)),
                         std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(end)));
            endInsertRows();
            at += end - j;
            j = end;
            continue;
        }
        if (rows_[at] == rows[j]) {
            ++at;
            ++j;
            continue;
        }
        const std::size_t runStart = at;
        // A new entry ends the run too, since it must be inserted before the rows after it have
        // their final indexes.
        while (j < rows.size() && wasShown[j] && !(rows_[at] == rows[j])) {
            rows_[at] = std::move(rows[j]);
            ++at;
            ++j;
        }
        Q_EMIT dataChanged(index(static_cast<int>(runStart)), index(static_cast<int>(at) - 1));
    }
    return true;
}

// Whichever way matches, the rows end up as the list passed in. Matching by place shows a swap as
// changes: A, B, C becoming B, A, C has no equal head and a tail of 1, so rows 0 and 1 are
// rewritten.
void SessionTimelineListModel::setRows(std::vector<Row> rows) {
    // Newest first, from three lists that each keep their newest (events,
    // loot, deaths): a new event comes in at the top while the oldest of any
    // list may leave anywhere below. Rows are matched by their entry, so
    // every row that stays keeps its place in the announcements, and what
    // the view and its delegate keep of it.
    if (followShiftedEntries(rows) || followEntries(rows)) {
        return;
    }
    // Rows alike at both ends stay; the rest are changed, removed or inserted between them.
    const std::size_t oldCount = rows_.size();
    const std::size_t newCount = rows.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && rows_[head] == rows[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // The tail may only use what the head left, or one row would count at both ends. From A, A to
    // A the head is 1 and the tail 0, and row 1 is removed.
    while (tail < oldCount - head && tail < newCount - head &&
           rows_[oldCount - 1 - tail] == rows[newCount - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = oldCount - head - tail;
    const std::size_t newMiddle = newCount - head - tail;
    const std::size_t changed = std::min(oldMiddle, newMiddle);
    rewriteRuns(head, rows, head, changed);
    // Head and changed rows count the same in both lists, so `from` is a valid start in either.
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

// A valid parent is a row of this flat list, and rows have no children.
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
            // Empty parts are left out with their comma, so a row without detail reads as title,
            // then time.
            if (!entry.content.detail.empty()) {
                name += QStringLiteral(", ") + toQString(entry.content.detail);
            }
            if (!entry.time.empty()) {
                name += QStringLiteral(", ") + toQString(entry.time);
            }
            return name;
        }
        case Qt::AccessibleDescriptionRole:
            // Without a share kind there is no value at all, rather than an empty text.
            return entry.content.shareKind ? QStringLiteral("Press Enter to share") : QVariant();
        default:
            return {};
    }
}

}  // namespace orvane
