/*
 * Turns one metric delta into a row of chips, once, in the constructor; a new delta needs a new
 * row.
 */
#include "screens/dps/DpsDeltaChipRow.h"

#include <QHBoxLayout>

#include "features/dps/DpsCompareMetrics.h"
#include "screens/dps/DpsDeltaChip.h"
#include "ui/QtText.h"

namespace orvane {

DpsDeltaChipRow::DpsDeltaChipRow(const DpsMetricDelta& delta, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dps-compare-chip-row"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (const auto& chip : DpsCompareMetrics::chips(delta)) {
        auto* view = new DpsDeltaChip(toQString(chip.label), toQString(chip.value), chip.advantageSign, this);
        view->setObjectName(QStringLiteral("dps-delta-chip-") + toQString(rawValue(chip.key)));
        layout->addWidget(view, 0, Qt::AlignVCenter);
    }
    // Takes up the spare width, so the fixed-size chips stay packed at the left.
    layout->addStretch(1);
}

}  // namespace orvane
