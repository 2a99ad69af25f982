#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/content/GameQuest.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// The quests the filter keeps, their completion and the selected row; the
// quest delegate paints them.
class CodexQuestListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        subtitleRole = Qt::UserRole + 1,
        completeRole,
        selectedRole,
        // The completion's source as a FactSource value; none while unknown.
        sourceRole,
        slugRole,
        wikiURLRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setQuests(const std::vector<GameQuest>& quests, const std::map<std::string, ResolvedFact>& facts);
    void setSelected(std::int64_t row);
    const GameQuest& quest(int row) const { return rows_[static_cast<std::size_t>(row)].quest; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        GameQuest quest;
        bool complete = false;
        std::optional<FactSource> source;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows_;
    std::int64_t selected_ = -1;
};

}  // namespace orvane
