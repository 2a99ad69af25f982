#pragma once

#include <QWidget>

#include "features/dps/DpsMetricDelta.h"

namespace orvane {

// The chips of one lane's difference versus lane A, in key order; a key
// without a text (TTK without both times) shows nothing.
class DpsDeltaChipRow : public QWidget {
    Q_OBJECT
public:
    explicit DpsDeltaChipRow(const DpsMetricDelta& delta, QWidget* parent = nullptr);
};

}  // namespace orvane
