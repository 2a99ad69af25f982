#pragma once

#include <QAbstractListModel>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "features/sessions/SessionListing.h"

namespace orvane {

// The Sessions page's list: a header row per game day, then a row per session
// of that day. A row's texts are written when it is asked for them, which a
// painted row is.
class SessionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // A change announced with rowContentRole left every changed row a header or a session as it was.
    enum Role { isHeaderRole = Qt::UserRole + 1, sessionIDRole, isSelectedRole, rowContentRole };

    using DayRow = SessionListDayRow;
    using SessionRow = SessionListSessionRow;
    using Row = SessionListRow;

    explicit SessionListModel(QObject* parent = nullptr);

    // Changes in place: rows kept at both ends stay as they are, a changed
    // row is announced as changed and only the rows between are removed and
    // inserted, so a new event repaints a row instead of the whole list.
    void setRows(std::vector<Row> rows);
    // The rows [from, from + removed) become `rows`; of those that keep
    // their place only the ones that differ are announced as changed.
    void replaceRows(std::size_t from, std::size_t removed, std::vector<Row> rows);
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    QString dayTitle(const DayRow& row) const;
    SessionRowContent content(const SessionRow& row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the day header, or the session's time range.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Row> rows_;
    // Made once for the page: each makes its ICU formatters.
    SessionDateFormatters formatters_;
};

}  // namespace orvane
