/*
 * Adapts a borrowed vector of observations to Qt's list model interface; each role is looked up or
 * formatted when a view asks for it.
 */
#include "screens/settings/DataReviewListModel.h"

#include "features/settings/DataReviewContent.h"
#include "ui/QtText.h"

namespace orvane {

void DataReviewListModel::setObservations(const std::vector<FactObservation>& observations) {
    beginResetModel();
    // Only the address is kept, so after the vector's contents change, this reset is what makes
    // views read them again.
    observations_ = &observations;
    endResetModel();
}

int DataReviewListModel::rowCount(const QModelIndex& parent) const {
    // A list row has no children, and before the first setObservations the count is 0, which keeps
    // data() off the null pointer.
    return parent.isValid() || observations_ == nullptr ? 0 : static_cast<int>(observations_->size());
}

QVariant DataReviewListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const FactObservation& shown = observation(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return toQString(DataReviewContent::title(shown));
        case valueRole:
            return toQString(DataReviewContent::proposedValue(shown));
        case dateRole:
            return toQString(dates_.abbreviatedDateShortTime(shown.observedAt));
        case sourceRole:
            return static_cast<int>(shown.source);
        case lastRowRole:
            return index.row() == rowCount() - 1;
        default:
            return {};
    }
}

}  // namespace orvane
