#pragma once

#include <QAbstractListModel>

#include <optional>
#include <string>
#include <vector>

#include "kit/LocalizedFormatter.h"
#include "records/attempts/CombatAttempt.h"

namespace orvane {

class AttemptFilters;

// The attempt history as a list model: one row per filtered attempt, its
// texts made only when a row is drawn or asked for, so a long history costs
// one reset, not a widget per row.
class AttemptHistoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        startedRole,
        sourceRole,       // FactSource as int
        sourceTitleRole,  // the badge's text
        waveRole,
        outcomeRole,
        outcomeColorRole,  // ColorToken as int
        selectedRole,
    };

    explicit AttemptHistoryListModel(const AttemptFilters& filters, QObject* parent = nullptr);

    void setAttempts(std::vector<CombatAttempt> attempts);
    void setSelectedID(std::optional<std::string> id);
    const std::vector<CombatAttempt>& attempts() const { return attempts_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const AttemptFilters& filters_;
    LocalizedFormatter formatter_;
    std::vector<CombatAttempt> attempts_;
    std::optional<std::string> selectedID_;
};

}  // namespace orvane
