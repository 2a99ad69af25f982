#pragma once

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "features/today/TodayLayoutMetrics.h"

namespace orvane {

// The wide dashboard's grid: the starter column and two side columns of a
// top and a bottom panel, placed by the layout metrics at every width.
class TodayWideGrid : public QWidget {
public:
    TodayWideGrid(double panelHeight, double spacing, QWidget* parent)
        : QWidget(parent), panelHeight_(panelHeight), spacing_(spacing) {
        setObjectName(QStringLiteral("today-wide-grid"));
        setFixedHeight(static_cast<int>(std::lround(panelHeight)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Left to right, top to bottom: starter, due, goals, signals, account.
    void setPanels(std::vector<QWidget*> panels) {
        panels_ = std::move(panels);
        place();
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place() {
        if (panels_.size() != 5) {
            return;
        }
        const auto columns = TodayLayoutMetrics::columns(width(), spacing_);
        const auto needs = [this](std::size_t index) { return double(panels_[index]->minimumSizeHint().height()); };
        const auto stack = TodayLayoutMetrics::stack(panelHeight_, spacing_, std::max(needs(1), needs(3)),
                                                     std::max(needs(2), needs(4)));
        const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
        const int height = whole(std::max({panelHeight_, stack.top + spacing_ + stack.bottom, needs(0)}));
        if (height != this->height()) {
            setFixedHeight(height);  // resizes, which places the panels again
            return;
        }
        panels_[0]->setGeometry(0, 0, whole(columns.left), height);
        for (int column = 0; column < 2; ++column) {
            const double x = columns.left + spacing_ + column * (columns.side + spacing_);
            panels_[1 + 2 * column]->setGeometry(whole(x), 0, whole(columns.side), whole(stack.top));
            panels_[2 + 2 * column]->setGeometry(whole(x), whole(stack.top + spacing_), whole(columns.side),
                                                 whole(stack.bottom));
        }
    }

    double panelHeight_;
    double spacing_;
    std::vector<QWidget*> panels_;
};

}  // namespace orvane
