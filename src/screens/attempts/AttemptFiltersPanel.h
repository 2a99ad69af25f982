#pragma once

#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class AttemptFilters;
class OrvaneDropdown;

// The attempts tool's filters: the Encounter, Outcome and Range menus,
// bound both ways to the tool's filter state.
class AttemptFiltersPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit AttemptFiltersPanel(AttemptFilters& filters, QWidget* parent = nullptr);

    OrvaneDropdown* encounterMenu() const { return encounter_; }
    OrvaneDropdown* outcomeMenu() const { return outcome_; }
    OrvaneDropdown* rangeMenu() const { return range_; }

private:
    void showSelections();

    AttemptFilters& filters_;
    OrvaneDropdown* encounter_ = nullptr;
    OrvaneDropdown* outcome_ = nullptr;
    OrvaneDropdown* range_ = nullptr;
    SignalConnection encounterChanged_;
    SignalConnection outcomeChanged_;
    SignalConnection rangeChanged_;
};

}  // namespace orvane
