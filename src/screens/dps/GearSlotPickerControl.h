#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

class DpsCalculatorScreenModel;
class GearSlotPickerPopover;
class OrvaneButton;

// One line of a lane's equipment grid: the slot's label and a button naming
// its item, which opens the slot's picker under it.
class GearSlotPickerControl : public QWidget {
    Q_OBJECT
public:
    GearSlotPickerControl(DpsCalculatorScreenModel& model, DpsEquipmentSlot slot, QWidget* parent = nullptr);

    // `selection` 0 is an empty slot; `catalogNames` is read now, not kept.
    void setState(std::int64_t selection, const std::optional<GameItemStats>& weapon,
                  const std::map<std::int64_t, std::string>& catalogNames);
    DpsEquipmentSlot slot() const { return slot_; }
    // The open popover, null while closed.
    GearSlotPickerPopover* popover() const;

Q_SIGNALS:
    // The new item id, 0 to empty the slot.
    void selectionChosen(qint64 itemID);

private:
    void open();

    DpsCalculatorScreenModel& model_;
    DpsEquipmentSlot slot_;
    std::int64_t selection_ = 0;
    std::optional<GameItemStats> weapon_;
    OrvaneButton* button_;
    QPointer<GearSlotPickerPopover> popover_;
};

}  // namespace orvane
