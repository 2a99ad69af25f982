/*
 * Returns a fixed table of labels, categories and places. Rows and columns count from zero and are
 * written out, so reordering the list moves no switch.
 */
#include "features/settings/ConnectCategoryGrid.h"

namespace orvane {

std::vector<ConnectCategoryCell> connectCategoryGrid() {
    return {
        {"Progression", ConnectEventCategory::progression, 0, 0},
        {"Equipment", ConnectEventCategory::equipment, 0, 1},
        {"Bank (sensitive)", ConnectEventCategory::bank, 1, 0},
        {"Inventory (sensitive)", ConnectEventCategory::inventory, 1, 1},
        {"Combat telemetry", ConnectEventCategory::combatTelemetry, 2, 0},
    };
}

}  // namespace orvane
