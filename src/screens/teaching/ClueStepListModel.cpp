/*
 * Keeps all clue steps in place and presents a filtered view of them through rows_, a list of
 * positions into steps_. A search recomputes those positions from index_, while new steps rebuild
 * the index and apply the current search again. With rows_ holding 2 and 5, row 1 shows step 5.
 */
#include "screens/teaching/ClueStepListModel.h"

#include "features/teaching/ClueLibraryContent.h"
#include "ui/QtText.h"

namespace orvane {

void ClueStepListModel::setSteps(std::vector<GameClueStep> steps) {
    beginResetModel();
    steps_ = std::move(steps);
    // The index must be rebuilt before rows_ is filled, or the positions would belong to the old
    // steps.
    index_ = ClueLibraryContent::SearchIndex(steps_);
    rows_ = index_.matchingRows(searchText_);
    endResetModel();
}

void ClueStepListModel::setSearchText(std::string text) {
    if (text == searchText_) {
        return;
    }
    searchText_ = std::move(text);
    auto rows = index_.matchingRows(searchText_);
    // Typing that leaves the same matches skips the reset, which would cost the view its scroll
    // position and layout.
    if (rows == rows_) {
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

std::vector<GameClueStep> ClueStepListModel::shownSteps() const {
    std::vector<GameClueStep> shown;
    shown.reserve(rows_.size());
    for (const std::size_t row : rows_) {
        shown.push_back(steps_[row]);
    }
    return shown;
}

int ClueStepListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ClueStepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const GameClueStep& shown = step(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return toQString(shown.clueText);
        case metaRole:
            return toQString(ClueLibraryContent::metaLine(shown));
        case solutionRole:
            return toQString(shown.solution);
        case symbolRole:
            return toQString(ClueLibraryContent::kindSymbol(shown.kind));
        case keyRole:
            return toQString(shown.id);
        case stepRole:
            // The delegate keys its caches by this position, so it must not be replaced by the
            // visible row.
            return static_cast<qulonglong>(rows_[static_cast<std::size_t>(index.row())]);
        default:
            return {};
    }
}

}  // namespace orvane
