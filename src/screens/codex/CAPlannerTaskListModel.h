#pragma once

#include <QAbstractListModel>

#include <vector>

#include "features/codex/CAPlannerScreenContent.h"

namespace orvane {

// The planner's groups as one flat list: a header row per boss, then its
// task rows. Rows are values only; the delegate paints them.
class CAPlannerTaskListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IsHeaderRole = Qt::UserRole + 1,
        IsFirstGroupRole,
        TaskIDRole,
        MetaLineRole,
        DescriptionRole,
        DoneRole,
        ToggleAccessibleRole,  // "Mark complete" / "Mark incomplete"
        SourceRole,            // the fact source's stored text; none without a fact
        WikiURLRole,
        KillCountRole,            // "KC N"; none without a kill count
        KillCountAccessibleRole,  // "Kill count N"
        TaskCountRole,
    };

    explicit CAPlannerTaskListModel(QObject* parent = nullptr);

    // Rebuilds only when the groups differ from those shown.
    void setGroups(std::vector<CAPlannerScreenContent::Group> groups);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        std::size_t group;
        std::optional<std::size_t> task;  // none: the group's header
    };

    std::vector<CAPlannerScreenContent::Group> groups_;
    std::vector<Entry> entries_;
};

}  // namespace orvane
