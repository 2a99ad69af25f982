#pragma once

#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "records/dps/DpsEquipmentSlot.h"

class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;

// Where the lane's equipment came from: the worn-gear capture, its age and
// source, the reload offer after a hand edit, and worn items without stats.
// Loading is the host's (it owns the lane): it hears loadRequested.
class DpsGearSyncStrip : public QWidget {
    Q_OBJECT
public:
    explicit DpsGearSyncStrip(DpsCalculatorScreenModel& model, QWidget* parent = nullptr);

    // Reads the model and the calculator again.
    void refresh();
    // The lane's loadout, so the title says whether it still is the worn gear.
    void setLaneLoadout(std::map<DpsEquipmentSlot, std::int64_t> loadout) { laneLoadout_ = std::move(loadout); }

Q_SIGNALS:
    // "Load current gear" or "Reload".
    void loadRequested();

private:
    QWidget* makeReloadChip();

    DpsCalculatorScreenModel& model_;
    QVBoxLayout* layout_;
    std::optional<std::map<DpsEquipmentSlot, std::int64_t>> laneLoadout_;
};

}  // namespace orvane
