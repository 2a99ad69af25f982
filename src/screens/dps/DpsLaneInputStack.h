#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "features/dps/DpsLaneInputsContent.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsLoadoutEditorSnapshot.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class DpsGearSyncStrip;
class DpsLevelsSourceRow;
class DpsLoadoutPresetsRow;
class GearSlotPickerControl;
class OrvaneDropdown;

// The editor of one lane: the worn-gear strip and presets slot (when asked),
// the combat setup with its level fields, and the equipment grid. The host
// owns the lane: it hands it in with setLane and reads it back on laneEdited.
class DpsLaneInputStack : public QWidget {
    Q_OBJECT
public:
    DpsLaneInputStack(DpsCalculatorScreenModel& model, bool showsPresets, int equipmentColumnCount,
                      QWidget* parent = nullptr);

    // The first call only takes note of the weapon; later weapon changes
    // resync style and stance once each.
    void setLane(const DpsLaneState& lane);
    const DpsLaneState& lane() const { return lane_; }
    void setEquipmentColumnCount(int columns);
    int equipmentColumnCount() const { return columns_; }
    // Re-reads the model's lists and the calculator's state.
    void refresh();

    // What a loaded preset writes: the whole lane, marked as the player's.
    void applyEditorSnapshot(const DpsLoadoutEditorSnapshot& snapshot);
    // The slot holding the presets row; both exist only when presets are shown.
    QWidget* presetsSlot() const { return presetsSlot_; }
    DpsLoadoutPresetsRow* presetsRow() const { return presetsRow_; }
    GearSlotPickerControl* slotPicker(DpsEquipmentSlot slot) const;

Q_SIGNALS:
    void laneEdited();

private:
    void write(const DpsLaneState& lane);
    void writeLevel(std::size_t index, const QString& text);
    void rebuildStyleControls();
    void refreshLevels();
    void refreshEquipment();
    void layOutGrid();

    DpsCalculatorScreenModel& model_;
    DpsLaneState lane_;
    int columns_;
    bool primed_ = false;
    DpsLaneInputsContent::WeaponChangeWatch weaponWatch_;
    // The catalogue's names by id, as of the items' revision they were read at.
    std::map<std::int64_t, std::string> itemNames_;
    std::optional<std::uint64_t> itemNamesRevision_;
    QString styleSignature_;

    DpsGearSyncStrip* strip_ = nullptr;
    QWidget* presetsSlot_ = nullptr;
    DpsLoadoutPresetsRow* presetsRow_ = nullptr;
    QVBoxLayout* styleLayout_;
    QCheckBox* slayer_;
    DpsLevelsSourceRow* levelsSource_;
    std::vector<QLineEdit*> levelFields_;
    std::vector<QVBoxLayout*> chipLayouts_;
    OrvaneDropdown* prayer_;
    OrvaneDropdown* potion_;
    QVBoxLayout* bannerLayout_;
    QGridLayout* grid_;
    std::vector<GearSlotPickerControl*> pickers_;
};

}  // namespace orvane
