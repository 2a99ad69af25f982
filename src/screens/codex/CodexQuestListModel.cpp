/*
 * Holds one row per shown quest, joining the quest with its completion and the source of its fact,
 * and serves both through roles to the view. setQuests() compares the new rows with the old ones
 * to choose between no signal, a repaint and a full reset. The selection is a plain row number
 * kept here and read through selectedRole. It survives a reset unchanged, so the caller sets the
 * rows first and the selection after.
 */
#include "screens/codex/CodexQuestListModel.h"

#include "features/codex/CodexQuestsContent.h"
#include "ui/QtText.h"

namespace orvane {

void CodexQuestListModel::setQuests(const std::vector<GameQuest>& quests,
                                    const std::map<std::string, ResolvedFact>& facts) {
    std::vector<Row> rows;
    rows.reserve(quests.size());
    for (const auto& quest : quests) {
        const auto fact = facts.find(quest.slug);
        rows.push_back({quest, CodexQuestsContent::isComplete(facts, quest.slug),
                        fact == facts.end() ? std::nullopt : std::optional(fact->second.observation.source)});
    }
    if (rows == rows_) {
        return;
    }
    if (rows.size() == rows_.size()) {
        // The same quests with another completion: the rows repaint, the list keeps its place.
        rows_ = std::move(rows);
        // Two empty lists compare equal and have returned above, so there is at least one row here
        // and rowCount() - 1 is a valid index.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Any number is stored, in range or not. Only the old and the new row repaint, and the check skips
// numbers without a row, such as the initial -1.
void CodexQuestListModel::setSelected(std::int64_t row) {
    if (row == selected_) {
        return;
    }
    const auto previous = selected_;
    selected_ = row;
    for (const auto changed : {previous, row}) {
        if (changed >= 0 && changed < rowCount()) {
            Q_EMIT dataChanged(index(static_cast<int>(changed)), index(static_cast<int>(changed)));
        }
    }
}

int CodexQuestListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CodexQuestListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return toQString(row.quest.name);
        case subtitleRole:
            return toQString(CodexQuestsContent::subtitle(row.quest));
        case completeRole:
            return row.complete;
        case selectedRole:
            return index.row() == selected_;
        case sourceRole:
            // A quest without a fact gives an invalid QVariant, which a reader can tell from a
            // source whose value is 0.
            return row.source ? QVariant(static_cast<int>(*row.source)) : QVariant();
        case slugRole:
            return toQString(row.quest.slug);
        case wikiURLRole:
            return toQString(row.quest.wikiURL);
        default:
            return {};
    }
}

}  // namespace orvane
