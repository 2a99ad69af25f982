#pragma once

#include <QAbstractListModel>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "features/sessions/SessionsPageContent.h"

namespace orvane {

// The Sessions page's list: a header row per game day, then a row per session
// of that day. Rows hold their finished texts; the delegate only paints.
class SessionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { isHeaderRole = Qt::UserRole + 1, sessionIDRole, isSelectedRole, rowContentRole };

    struct DayRow {
        std::string title;
    };
    struct SessionRow {
        std::string sessionID;
        SessionRowContent content;
        bool selected = false;
    };
    using Row = std::variant<DayRow, SessionRow>;

    explicit SessionListModel(QObject* parent = nullptr);

    void setRows(std::vector<Row> rows);
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the day header, or the session's time range.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Row> rows_;
};

}  // namespace orvane
