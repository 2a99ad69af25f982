#pragma once

#include <QAbstractListModel>

#include <vector>

#include "kit/LocalizedFormatter.h"
#include "records/facts/FactObservation.h"

namespace orvane {

// The quarantined observations as one list; the row delegate paints them.
// It reads the published list itself and texts are made when a row is
// painted, so a republished list of any length costs nothing to show.
class DataReviewListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { valueRole = Qt::UserRole + 1, dateRole, sourceRole, lastRowRole };

    using QAbstractListModel::QAbstractListModel;

    // `observations` must outlive the model (the page model's published list);
    // call again whenever it changes.
    void setObservations(const std::vector<FactObservation>& observations);
    const FactObservation& observation(int row) const { return (*observations_)[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::vector<FactObservation>* observations_ = nullptr;
    LocalizedFormatter dates_;
};

}  // namespace orvane
