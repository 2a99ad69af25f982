#pragma once

#include <QAbstractListModel>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "features/settings/AssumedUnlocksFilter.h"

namespace orvane {

// The assumed-unlocks lines the filter keeps, for one list view: category
// headings and entries, values only (the row delegate paints them). An
// entry's check state shows the store's value; setting it only asks for
// the other one through `ownershipRequested`, and the row moves when the
// owner passes the republished ownership in.
class AssumedUnlocksListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        headingRole = Qt::UserRole + 1,  // bool: a category's heading
        dividerAboveRole,                // bool: a heading after another shown group
        noteRole,                        // the entry's note; none without one
        slugRole,
    };

    explicit AssumedUnlocksListModel(const std::vector<AssumedUnlockEntry>& catalogue, QObject* parent = nullptr);

    // Shows the lines that match `filter`; false when they are those shown.
    bool setFilter(std::string_view filter);
    // `owned` must outlive the model (the page model's published map); call
    // again whenever it changes. Without a profile nothing can be ticked.
    void setOwnership(const std::map<std::string, bool>& owned, bool editable);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    bool isHeading(int row) const;
    // The row that shows `slug`, or -1.
    int rowOf(const QString& slug) const;

Q_SIGNALS:
    void ownershipRequested(const QString& slug, bool owned);

private:
    bool owns(const std::string& slug) const;

    AssumedUnlocksFilter filter_;
    std::vector<AssumedUnlockLine> lines_;
    const std::map<std::string, bool>* owned_ = nullptr;
    bool editable_ = false;
};

}  // namespace orvane
