/*
 * Shows one slot's item on a button and opens a popover to change it. setState stores the
 * selection and weapon that the next open() hands to the popover. A choice comes back through a
 * callback and leaves as selectionChosen; selection_ itself stays as it was until the owner calls
 * setState again.
 */
#include "screens/dps/GearSlotPickerControl.h"

#include <QHBoxLayout>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/GearSlotPickerContent.h"
#include "screens/dps/GearSlotPickerPopover.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

GearSlotPickerControl::GearSlotPickerControl(DpsCalculatorScreenModel& model, DpsEquipmentSlot slot, QWidget* parent)
    : QWidget(parent),
      model_(model),
      slot_(slot),
      button_(new OrvaneButton(QStringLiteral("Empty"), OrvaneButtonRole::quiet, true, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* label = new PlainLabel(toQString(orvane::label(slot)), TextStyle::caption, ColorToken::textSecondary, this);
    label->setFixedWidth(68);
    layout->addWidget(label);
    button_->setObjectName(QStringLiteral("gear-slot-picker-") + toQString(rawValue(slot)));
    button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(button_, 1);
    connect(button_, &QAbstractButton::clicked, this, &GearSlotPickerControl::open);
}

void GearSlotPickerControl::setState(std::int64_t selection, const std::optional<GameItemStats>& weapon,
                                     const std::map<std::int64_t, std::string>& catalogNames) {
    // Stored even when the title stays the same, since open() reads both values later.
    selection_ = selection;
    weapon_ = weapon;
    const QString title =
        toQString(GearSlotPickerContent::buttonTitle(selection, model_.itemStats()(), {}, catalogNames));
    // An unchanged title skips the new layout pass that updateGeometry asks for.
    if (button_->text() != title) {
        button_->setText(title);
        button_->setToolTip(title);
        button_->updateGeometry();
    }
}

GearSlotPickerPopover* GearSlotPickerControl::popover() const { return popover_.data(); }

void GearSlotPickerControl::open() {
    // The pointer clears itself when the popover is deleted, so a non-null value means an earlier
    // one still exists and is closed before its replacement.
    if (popover_) {
        popover_->close();
    }
    // Here 0 means empty, while the popover takes an absent id; the callback below turns it back
    // with value_or(0).
    const std::optional<std::int64_t> current = selection_ == 0 ? std::nullopt : std::optional(selection_);
    // The popover calls back after it has closed, so the callback checks that this control still
    // exists.
    QPointer<GearSlotPickerControl> self(this);
    popover_ = new GearSlotPickerPopover(
        model_, slot_, current, weapon_,
        [self](std::optional<std::int64_t> id) {
            if (self) {
                Q_EMIT self->selectionChosen(id.value_or(0));
            }
        },
        this);
    popover_->move(button_->mapToGlobal(QPoint(0, button_->height())));
    popover_->show();
}

}  // namespace orvane
