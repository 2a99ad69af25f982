#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFrame>

#include "features/dps/GearSlotPickerContent.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "foundation/Signal.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class GearSlotPickerRow;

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
    void readCatalogue();
    void refreshList();
    void showRows(const std::vector<GearSlotPickerLogic::Candidate>& candidates);
    // Gives rows to the listed candidates up to `count` (at most all of them).
    void realizeRows(std::size_t count);
    // More rows once the list is scrolled near the last one made.
    void realizeRowsInSight();
    GearSlotPickerRow* makeRow(const GearSlotPickerLogic::Candidate& candidate);

    DpsCalculatorScreenModel& model_;
    DpsEquipmentSlot slot_;
    std::optional<std::int64_t> currentItemID_;
    std::optional<GameItemStats> currentStats_;
    OnSelect onSelect_;
    // The slot, slugs and owned set stay put while the popup is open; only
    // the text, the hits and the owned toggle change per refresh.
    GearSlotPickerLogic::FilterRequest request_;
    GearSlotPickerLogic::Catalogue catalogue_;
    std::unordered_map<std::int64_t, std::size_t> itemIndexByID_;
    // A candidate's row never changes while the popup is open, so a keystroke
    // reuses the rows it keeps and makes only the new ones.
    std::map<std::int64_t, GearSlotPickerRow*> rowsByID_;
    std::vector<std::int64_t> shownIDs_;
    // The listed candidates; only the first `realized_` have a row, the rest
    // get theirs as the list is scrolled towards them.
    std::vector<GearSlotPickerLogic::Candidate> listed_;
    std::size_t realized_ = 0;
    GearSlotPickerContent::SearchState search_;
    std::vector<SignalConnection> connections_;
    QLineEdit* field_;
    QCheckBox* owned_;
    QScrollArea* scroll_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    QVBoxLayout* statusLayout_;
};

}  // namespace orvane
