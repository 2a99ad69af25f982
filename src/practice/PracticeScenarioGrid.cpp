/*
 * Lays cards out row by row in as many equal columns as the current width allows. A resize picks
 * the column count and arrange moves the existing cards, which are created once in the
 * constructor. heightForWidth works out the same arrangement by arithmetic alone, since a parent
 * layout can ask about widths the grid doesn't have yet. Both must take the count from
 * gridColumns, or the reserved height won't match the rows shown.
 */
#include "practice/PracticeScenarioGrid.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "features/practice/PracticeHubRules.h"
#include "practice/PracticeScenarioCard.h"

namespace orvane {

PracticeScenarioGrid::PracticeScenarioGrid(std::vector<DrillScenarioDefinition> scenarios, OpenAction onOpen,
                                           QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("tools.practice.scenarioGrid"));
    grid_->setContentsMargins(0, 0, 0, 0);
    // The columns follow the width, so the current columns' minimum must
    // never hold the grid wide.
    grid_->setSizeConstraint(QLayout::SetNoConstraint);
    grid_->setHorizontalSpacing(PracticeHubRules::gridSpacing);
    grid_->setVerticalSpacing(PracticeHubRules::gridSpacing);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const auto& scenario : scenarios) {
        auto* card = new PracticeScenarioCard(scenario, this);
        // The lambda keeps its own copies, so it doesn't depend on the constructor's arguments
        // after they are gone.
        connect(card, &QAbstractButton::clicked, this, [onOpen, scenario] {
            if (onOpen) {
                onOpen(scenario);
            }
        });
        cards_.push_back(card);
    }
    // columns_ starts at 0, so this first call isn't taken for a repeat.
    arrange(1);
}

void PracticeScenarioGrid::arrange(int columns) {
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    for (auto* card : cards_) {
        grid_->removeWidget(card);
    }
    // QGridLayout doesn't drop columns, so going from 3 to 2 would leave column 2 stretched and
    // empty unless its stretch is cleared.
    for (int c = 0; c < grid_->columnCount(); ++c) {
        grid_->setColumnStretch(c, 0);
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Card 5 in 3 columns goes to row 1, column 2, both counted from 0.
        grid_->addWidget(cards_[i], index / columns, index % columns);
    }
    for (int c = 0; c < columns; ++c) {
        grid_->setColumnStretch(c, 1);
    }
}

int PracticeScenarioGrid::heightForWidth(int width) const {
    const int columns = PracticeHubRules::gridColumns(width);
    const int count = static_cast<int>(cards_.size());
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and no cards give 0. gridColumns
    // must return at least 1.
    const int rows = (count + columns - 1) / columns;
    // Each card as tall as its wrapped texts are at the column's width.
    const int columnWidth = std::max(1, (width - (columns - 1) * PracticeHubRules::gridSpacing) / columns);
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        int tallest = 0;
        for (int column = 0; column < columns && row * columns + column < count; ++column) {
            const QWidget* card = cards_[static_cast<std::size_t>(row * columns + column)];
            const int cardHeight = card->hasHeightForWidth() ? card->heightForWidth(columnWidth) : -1;
            tallest = std::max(tallest, cardHeight >= 0 ? cardHeight : card->sizeHint().height());
        }
        height += tallest;
    }
    // Gaps lie only between rows, so 3 rows add 2; the max keeps an empty grid from subtracting
    // one.
    return height + std::max(0, rows - 1) * PracticeHubRules::gridSpacing;
}

QSize PracticeScenarioGrid::sizeHint() const {
    const int width = 2 * PracticeHubRules::cardMinimumWidth + PracticeHubRules::gridSpacing;
    return {width, heightForWidth(width)};
}

QSize PracticeScenarioGrid::minimumSizeHint() const {
    // The height follows the width (heightForWidth); claiming the one-column
    // height here would hold the page that tall at any width, a long blank
    // stretch below the last card.
    int tallest = 0;
    for (const auto* card : cards_) {
        tallest = std::max(tallest, card->minimumSizeHint().height());
    }
    return {PracticeHubRules::cardMinimumWidth, tallest};
}

void PracticeScenarioGrid::resizeEvent(QResizeEvent* event) {
    arrange(PracticeHubRules::gridColumns(event->size().width()));
    QWidget::resizeEvent(event);
}

}  // namespace orvane
