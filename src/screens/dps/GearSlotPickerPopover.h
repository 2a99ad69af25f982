#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QFrame>

#include "features/dps/GearSlotPickerContent.h"
#include "records/content/GameItem.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;

// The popup list of one slot's candidate items: search, the owned filter,
// the ammunition note, "Clear slot" and the unverified footer. A choice goes
// to `onSelect` (no id empties the slot); the popup closes itself on an
// outside click.
class GearSlotPickerPopover : public QFrame {
    Q_OBJECT
public:
    using OnSelect = std::function<void(std::optional<std::int64_t>)>;

    GearSlotPickerPopover(DpsCalculatorScreenModel& model, DpsEquipmentSlot slot,
                          std::optional<std::int64_t> currentItemID, std::optional<GameItemStats> weapon,
                          OnSelect onSelect, QWidget* parent = nullptr);

    // A catalogue search ended; only the newest run's hits are kept.
    void searchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits);

private:
    void queryChanged(const QString& text);
    void refreshList();

    DpsCalculatorScreenModel& model_;
    DpsEquipmentSlot slot_;
    std::optional<std::int64_t> currentItemID_;
    std::optional<GameItemStats> weapon_;
    std::optional<GameItemStats> currentStats_;
    OnSelect onSelect_;
    std::map<std::int64_t, GameItem> itemsByID_;
    std::map<std::int64_t, std::string> slugByItemID_;
    std::optional<std::set<std::string>> ownedSlugs_;
    GearSlotPickerContent::SearchState search_;
    std::string query_;
    QLineEdit* field_;
    QCheckBox* owned_;
    QScrollArea* scroll_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    QVBoxLayout* statusLayout_;
};

}  // namespace orvane
