#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "kit/LocalizedFormatter.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// Every stored snapshot, newest first, one row each. Row texts are made
// only for the rows a view asks for, so a long history costs little.
class SnapshotHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { detailRole = Qt::UserRole + 1, snapshotIDRole };

    explicit SnapshotHistoryModel(QObject* parent = nullptr);
    ~SnapshotHistoryModel() override;

    void setSnapshots(std::vector<HiscoreSnapshot> snapshots);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the fetch time; detailRole: "24 skills · 83 activities".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<HiscoreSnapshot> snapshots_;
    std::unique_ptr<LocalizedFormatter> format_;
};

}  // namespace orvane
