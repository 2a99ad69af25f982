#pragma once

#include "ui/OrvaneRowDivider.h"

namespace orvane {

// The receding rule between the rows of list panels: the row divider in
// borderDim at 70 % opacity.
class TodayDivider : public OrvaneRowDivider {
    Q_OBJECT
public:
    explicit TodayDivider(QWidget* parent = nullptr);
};

}  // namespace orvane
