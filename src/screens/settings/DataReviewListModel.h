#pragma once

#include <QAbstractListModel>

#include <vector>

#include "kit/LocalizedFormatter.h"
#include "records/facts/FactObservation.h"

namespace orvane {

// The quarantined observations as one list; the row delegate paints them.
// Texts are made when a row is painted, so a long list costs nothing to set.
class DataReviewListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { valueRole = Qt::UserRole + 1, dateRole, sourceRole, lastRowRole };

    using QAbstractListModel::QAbstractListModel;

    void setObservations(const std::vector<FactObservation>& observations);
    const FactObservation& observation(int row) const { return observations_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FactObservation> observations_;
    LocalizedFormatter dates_;
};

}  // namespace orvane
