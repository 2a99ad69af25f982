#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "sim/DrillScenarioDefinition.h"

class QGridLayout;

namespace orvane {

class PracticeScenarioCard;

// The hub's adaptive grid of scenario cards: as many columns of at least
// 220 points as the width holds, 12 points apart both ways, in list order.
class PracticeScenarioGrid : public QWidget {
    Q_OBJECT
public:
    using OpenAction = std::function<void(const DrillScenarioDefinition&)>;

    PracticeScenarioGrid(std::vector<DrillScenarioDefinition> scenarios, OpenAction onOpen, QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    const std::vector<PracticeScenarioCard*>& cards() const { return cards_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    std::vector<PracticeScenarioCard*> cards_;
    QGridLayout* grid_;
    int columns_ = 0;
};

}  // namespace orvane
