#pragma once

#include <QAbstractButton>

#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// One slot's pin toggle: the pin glyph and the slot's label on a cut-corner
// chip, amber while pinned.
class UpgradePlannerPinChip final : public QAbstractButton {
    Q_OBJECT
public:
    explicit UpgradePlannerPinChip(DpsEquipmentSlot slot, QWidget* parent = nullptr);

    DpsEquipmentSlot slot() const { return slot_; }
    void setPinned(bool pinned);
    bool isPinned() const { return pinned_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DpsEquipmentSlot slot_;
    bool pinned_ = false;
};

}  // namespace orvane
