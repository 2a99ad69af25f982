#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <string>
#include <vector>

#include "features/teaching/ClueLibraryContent.h"
#include "records/teaching/GameClueStep.h"

namespace orvane {

// Every clue step, and the rows the search keeps; the row delegate paints
// them. A new search text changes which rows show, never the steps.
class ClueStepListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // `stepRole`: the step's position among every step, which stays put
    // while the search changes the rows.
    enum Role { metaRole = Qt::UserRole + 1, solutionRole, symbolRole, keyRole, stepRole };

    using QAbstractListModel::QAbstractListModel;

    void setSteps(std::vector<GameClueStep> steps);
    void setSearchText(std::string text);
    const GameClueStep& step(int row) const { return steps_[rows_[static_cast<std::size_t>(row)]]; }
    std::size_t stepCount() const { return steps_.size(); }
    std::vector<GameClueStep> shownSteps() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<GameClueStep> steps_;
    ClueLibraryContent::SearchIndex index_;
    std::string searchText_;
    std::vector<std::size_t> rows_;
};

}  // namespace orvane
