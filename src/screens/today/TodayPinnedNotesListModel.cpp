/*
 * Presents the pinned notes to a list view as a flat list whose rows can be dragged but are not
 * reordered here. A drag carries its source row number in a private format; dropMimeData turns it
 * and the drop position into a moveRows call, which passes the move to onMove_. The rows change
 * only through setNotes, so whoever receives the move must supply the new order.
 */
#include "screens/today/TodayPinnedNotesListModel.h"

#include <QMimeData>

#include "ui/QtText.h"

namespace orvane {
namespace {

// A format of its own makes dropMimeData refuse text, files and other foreign drags.
const QString pinnedRowMimeType = QStringLiteral("application/x-orvane-pinned-note-row");

}  // namespace

TodayPinnedNotesListModel::TodayPinnedNotesListModel(MoveRequest onMove, QObject* parent)
    : QAbstractListModel(parent), onMove_(std::move(onMove)) {}

void TodayPinnedNotesListModel::setNotes(std::vector<PlayerNote> notes) {
    beginResetModel();
    notes_ = std::move(notes);
    endResetModel();
}

int TodayPinnedNotesListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows in a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(notes_.size());
}

QVariant TodayPinnedNotesListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const PlayerNote& note = notes_[static_cast<std::size_t>(index.row())];
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        // A missing or empty title falls back to the note's body, so an untitled note still has a
        // name for screen readers.
        return toQString(note.title && !note.title->empty() ? *note.title : note.bodyMarkdown);
    }
    return {};
}

Qt::ItemFlags TodayPinnedNotesListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Drops land between rows only.
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions TodayPinnedNotesListModel::supportedDragActions() const { return Qt::MoveAction; }

Qt::DropActions TodayPinnedNotesListModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList TodayPinnedNotesListModel::mimeTypes() const { return {pinnedRowMimeType}; }

QMimeData* TodayPinnedNotesListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    // Only the first index is carried, so one drag moves one row.
    data->setData(pinnedRowMimeType, QByteArray::number(indexes.first().row()));
    return data;
}

bool TodayPinnedNotesListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                             const QModelIndex& parent) {
    if (data == nullptr || action != Qt::MoveAction || !data->hasFormat(pinnedRowMimeType)) {
        return false;
    }
    bool ok = false;
    const int source = data->data(pinnedRowMimeType).toInt(&ok);
    if (!ok) {
        return false;
    }
    // A drop on a row lands before it; one below every row lands at the end.
    const int destination = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    return moveRows({}, source, 1, {}, destination);
}

bool TodayPinnedNotesListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                         const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid()) {
        return false;
    }
    // No value means there is nothing to reorder, so onMove_ is not called, yet the move still
    // counts as handled.
    if (const auto move = PinnedNotesDragMove::fromListMove(sourceRow, count, destinationChild, rowCount())) {
        onMove_(*move);
    }
    // Reported as done, so the view neither moves nor removes anything itself.
    return true;
}

// Refusing keeps the dragged note in notes_ when the view tries to clear its source row.
bool TodayPinnedNotesListModel::removeRows(int, int, const QModelIndex&) { return false; }

}  // namespace orvane
