#pragma once

#include <QAbstractListModel>

#include <functional>
#include <vector>

#include "features/today/PinnedNotesDragMove.h"
#include "records/notes/PlayerNote.h"

namespace orvane {

// The pinned notes as rows the list view can drag. A move never changes the
// rows here: it is handed on as a reorder, and the list follows the order
// the model then publishes.
class TodayPinnedNotesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using MoveRequest = std::function<void(const PinnedNotesDragMove&)>;

    explicit TodayPinnedNotesListModel(MoveRequest onMove, QObject* parent = nullptr);

    void setNotes(std::vector<PlayerNote> notes);
    const std::vector<PlayerNote>& notes() const { return notes_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    // The view removes dragged rows after a move; the rows stay until the model publishes.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    MoveRequest onMove_;
    std::vector<PlayerNote> notes_;
};

}  // namespace orvane
